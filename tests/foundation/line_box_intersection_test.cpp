#include "foundation/line_box_intersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

const ZrgBoundingBox kUnitBox({0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LineCase {
    const char* name;
    ZrgVector3d origin;
    ZrgVector3d direction;
    bool meets;
    double entry;
    double exit;
};

// Entry and exit derived by hand for the unit box.
const LineCase kLineCases[] = {
    {"through the centre along x", {-1.0, 0.5, 0.5}, {1.0, 0.0, 0.0}, true, 1.0, 2.0},
    {"against x from beyond", {3.0, 0.5, 0.5}, {-2.0, 0.0, 0.0}, true, 1.0, 1.5},
    {"diagonal through opposite corners", {-1.0, -1.0, -1.0}, {1.0, 1.0, 1.0}, true, 1.0, 2.0},
    {"origin inside", {0.5, 0.5, 0.5}, {0.0, 0.0, 4.0}, true, -0.125, 0.125},
    {"touches one edge only", {0.0, 2.0, 0.5}, {1.0, -1.0, 0.0}, true, 1.0, 1.0},
    {"runs along a face", {0.0, 0.25, -3.0}, {0.0, 0.0, 1.0}, true, 3.0, 4.0},
    {"passes beside a corner", {-1.0, 1.01, 0.5}, {1.0, -0.004, 0.0}, false, 0.0, 0.0},
    {"parallel outside a slab", {0.5, 2.0, 0.5}, {1.0, 0.0, 1.0}, false, 0.0, 0.0},
    {"zero direction inside", {0.5, 0.5, 0.5}, {0.0, 0.0, 0.0}, true, -kInf, kInf},
    {"zero direction outside", {1.5, 0.5, 0.5}, {0.0, 0.0, 0.0}, false, 0.0, 0.0},
    {"NaN origin", {kNaN, 0.5, 0.5}, {1.0, 0.0, 0.0}, false, 0.0, 0.0},
    {"NaN direction", {-1.0, 0.5, 0.5}, {1.0, kNaN, 0.0}, false, 0.0, 0.0},
    {"infinite origin", {-kInf, 0.5, 0.5}, {1.0, 0.0, 0.0}, false, 0.0, 0.0},
    {"infinite direction", {-1.0, 0.5, 0.5}, {kInf, 0.0, 0.0}, false, 0.0, 0.0},
};

TEST(LineBoxIntersection, HandDerivedCases)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const ZrLineBoxCrossing crossing = IntersectLineWithBox(c.origin, c.direction, kUnitBox);
        ASSERT_EQ(crossing.meets, c.meets);
        if (!c.meets) continue;
        EXPECT_EQ(crossing.entry, c.entry);
        EXPECT_EQ(crossing.exit, c.exit);
    }
}

TEST(LineBoxIntersection, EmptyBoxIsNeverMetAndFlatBoxIs)
{
    EXPECT_FALSE(IntersectLineWithBox({-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, ZrgBoundingBox()).meets);
    const ZrgBoundingBox flat({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0});
    const ZrLineBoxCrossing crossing = IntersectLineWithBox({0.5, 0.5, -2.0}, {0.0, 0.0, 1.0}, flat);
    ASSERT_TRUE(crossing.meets);
    EXPECT_EQ(crossing.entry, 2.0);
    EXPECT_EQ(crossing.exit, 2.0);
}

// Separating-axis test of an infinite line against a box (Ericson, Real-Time Collision Detection
// 5.3.3, without the segment's end caps): the box axes separate only where the line is parallel
// to them, the three cross products of the direction with the axes always can.
bool LineMeetsBoxBySeparatingAxes(const ZrgVector3d& o, const ZrgVector3d& d, const ZrgBoundingBox& box)
{
    const ZrgVector3d c = (box.min + box.max) * 0.5;
    const ZrgVector3d e = (box.max - box.min) * 0.5;
    const ZrgVector3d m = o - c;
    if (d.x == 0.0 && std::fabs(m.x) > e.x) return false;
    if (d.y == 0.0 && std::fabs(m.y) > e.y) return false;
    if (d.z == 0.0 && std::fabs(m.z) > e.z) return false;
    if (std::fabs(m.y * d.z - m.z * d.y) > e.y * std::fabs(d.z) + e.z * std::fabs(d.y)) return false;
    if (std::fabs(m.z * d.x - m.x * d.z) > e.x * std::fabs(d.z) + e.z * std::fabs(d.x)) return false;
    if (std::fabs(m.x * d.y - m.y * d.x) > e.x * std::fabs(d.y) + e.y * std::fabs(d.x)) return false;
    return true;
}

TEST(LineBoxIntersection, AgreesWithSeparatingAxesOnRandomLines)
{
    std::mt19937 random(20261227);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    std::uniform_int_distribution<int> axisPick(0, 5);
    int hits = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        ZrgBoundingBox box;
        box.AddPoint({coordinate(random), coordinate(random), coordinate(random)});
        box.AddPoint({coordinate(random), coordinate(random), coordinate(random)});
        const ZrgVector3d origin(coordinate(random), coordinate(random), coordinate(random));
        ZrgVector3d direction(coordinate(random), coordinate(random), coordinate(random));
        // Sprinkle directions parallel to one or two axes.
        const int pick = axisPick(random);
        if (pick < 3) direction.Data()[pick] = 0.0;
        if (pick == 3) direction.y = direction.z = 0.0;

        const ZrLineBoxCrossing crossing = IntersectLineWithBox(origin, direction, box);
        ASSERT_EQ(crossing.meets, LineMeetsBoxBySeparatingAxes(origin, direction, box)) << "trial " << trial;
        if (!crossing.meets) continue;
        ++hits;
        // Both crossing points lie on the box, up to rounding.
        constexpr double kOnBoxSlack = 1e-9;  // length by which a computed crossing point may leave the box
        for (double t : {crossing.entry, crossing.exit}) {
            if (std::isinf(t)) continue;
            const ZrgVector3d p = origin + direction * t;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(p.Data()[axis], box.min.Data()[axis] - kOnBoxSlack);
                EXPECT_LE(p.Data()[axis], box.max.Data()[axis] + kOnBoxSlack);
            }
        }
        EXPECT_LE(crossing.entry, crossing.exit);
    }
    EXPECT_GT(hits, 500);  // the trials exercise both answers
}

}  // namespace
