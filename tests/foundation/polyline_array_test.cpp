// Polyline arrays: duplicates dropped, touching polylines chained, simplification, and the plain
// list of bi-point records.
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>
#include "zrmivo/polyline_arrays.h"

namespace {

ZrPtr<ZrgPolyLine> Line(std::initializer_list<ZrgVector3d> points)
{
    ZrTStructArray<ZrgVector3d> array;
    for (const ZrgVector3d& p : points) array.Add(p);
    ZrgPolyLine* line = nullptr;
    ZrgPolyLine::Create(array, 3, line);
    return ZrPtr<ZrgPolyLine>(line);
}

// A polyline of one point, which ZrgPolyLine::Create does not make.
class OnePointLine : public ZrgPolyLine {
public:
    explicit OnePointLine(const ZrgVector3d& p) { m_points.Add(p); }
};

ZrSArray<ZrPtr<ZrgPolyLine>> List(std::initializer_list<ZrPtr<ZrgPolyLine>> lines)
{
    ZrSArray<ZrPtr<ZrgPolyLine>> list;
    for (const ZrPtr<ZrgPolyLine>& line : lines) list.Add(line);
    return list;
}

std::vector<ZrgVector3d> PointsOf(const ZrgPolyLine& line)
{
    return std::vector<ZrgVector3d>(line.Points().begin(), line.Points().end());
}

const ZrPtr<ZrgPolyLine> kNone;

TEST(ArrayOfPolyLines, CheckAnswersByCountAndEquality)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    const ZrPtr<ZrgPolyLine> aAgain = Line({{0, 0, 0}, {1, 0, 0}});
    const ZrPtr<ZrgPolyLine> aReversed = Line({{1, 0, 0}, {0, 0, 0}});
    const ZrPtr<ZrgPolyLine> b = Line({{0, 1, 0}, {1, 1, 0}});
    const ZrPtr<ZrgPolyLine> c = Line({{0, 2, 0}, {1, 2, 0}});
    const ZrPtr<ZrgPolyLine> aLonger = Line({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}});
    struct Case {
        const char* name;
        ZrSArray<ZrPtr<ZrgPolyLine>> in;
        int result;
        ZrSArray<ZrPtr<ZrgPolyLine>> out;
    };
    const Case cases[] = {
        {"empty", List({}), 0, List({})},
        {"one polyline", List({a}), 0, List({a})},
        {"two different", List({a, b}), 0, List({a, b})},
        {"two equal, the second stays", List({a, aAgain}), 1, List({aAgain})},
        {"a polyline and its reverse", List({a, aReversed}), 1, List({aReversed})},
        {"different point counts", List({a, aLonger}), 0, List({a, aLonger})},
        {"three different", List({a, b, c}), 3, List({a, b, c})},
        {"last of a group stays, order kept", List({a, b, aAgain, c, aReversed}), 3, List({b, c, aReversed})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ZrArrayOfPolyLines array(test.in, ZrArrayOfPolyLines::kDefaultPrecision);
        EXPECT_EQ(array.Check(), test.result);
        ASSERT_EQ(array.PolyLines().GetSize(), test.out.GetSize());
        for (unsigned i = 0; i < test.out.GetSize(); ++i) EXPECT_EQ(array.PolyLines()[i].Get(), test.out[i].Get());
    }
}

TEST(ArrayOfPolyLines, PointsAreCloseBelowThePrecisionAsASquaredDistance)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    // Squared distances 9e-6 and 1.6e-5 against the precision 1e-5.
    ZrArrayOfPolyLines near(List({a, Line({{0.003, 0, 0}, {1, 0, 0}})}), 1e-5);
    EXPECT_EQ(near.Check(), 1);
    ZrArrayOfPolyLines far(List({a, Line({{0.004, 0, 0}, {1, 0, 0}})}), 1e-5);
    EXPECT_EQ(far.Check(), 0);
    // A zero precision makes no two points close, not even equal ones.
    ZrArrayOfPolyLines exact(List({a, Line({{0, 0, 0}, {1, 0, 0}})}), 0.0);
    EXPECT_EQ(exact.Check(), 0);
    EXPECT_EQ(exact.Join(), 0);
    EXPECT_EQ(exact.PolyLines().GetSize(), 2u);
    // A negative precision: nothing is close, and the polylines keep every point (the kernel
    // refuses a negative tolerance) while the count is still answered.
    const ZrPtr<ZrgPolyLine> bent = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ZrArrayOfPolyLines negative(List({bent, Line({{2, 0, 0}, {3, 0, 0}})}), -1.0);
    EXPECT_EQ(negative.Join(), 0);
    EXPECT_EQ(negative.PolyLines().GetSize(), 2u);
    EXPECT_EQ(negative.Simplify(), 2);
    EXPECT_EQ(bent->GetNumberOfPoints(), 3u);
}

TEST(ArrayOfPolyLines, JoinTakesTheFirstTouchingEndPair)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    struct Case {
        const char* name;
        ZrPtr<ZrgPolyLine> b;
        std::vector<ZrgVector3d> joined;
    };
    const Case cases[] = {
        {"first with first", Line({{0, 0, 0}, {-1, 0, 0}}), {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"first with last", Line({{-1, 0, 0}, {0, 0, 0}}), {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"last with first", Line({{1, 0, 0}, {2, 0, 0}}), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"last with last", Line({{2, 0, 0}, {1, 0, 0}}), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        // The shared point is taken from the first polyline.
        {"close but not equal", Line({{1.001, 0, 0}, {2, 0, 0}}), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"both ends touch: first with last wins", Line({{1, 0, 0}, {1, 1, 0}, {0, 0, 0}}), {{1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ZrArrayOfPolyLines array(List({a, test.b}), 1e-5);
        EXPECT_EQ(array.Join(), 0);
        ASSERT_EQ(array.PolyLines().GetSize(), 1u);
        EXPECT_EQ(PointsOf(*array.PolyLines()[0]), test.joined);
    }
    // The joined polyline is a new one: the inputs keep their points.
    EXPECT_EQ(PointsOf(*a), (std::vector<ZrgVector3d>{{0, 0, 0}, {1, 0, 0}}));
}

TEST(ArrayOfPolyLines, JoinRetriesTheGrownPolylineAgainstAllRemainingOnes)
{
    const ZrPtr<ZrgPolyLine> loose = Line({{5, 5, 5}, {6, 5, 5}});
    ZrArrayOfPolyLines array(List({Line({{0, 0, 0}, {1, 0, 0}}), Line({{2, 0, 0}, {3, 0, 0}}), loose, Line({{2, 0, 0}, {1, 0, 0}})}), 1e-5);
    EXPECT_EQ(array.Join(), 0);
    ASSERT_EQ(array.PolyLines().GetSize(), 2u);
    EXPECT_EQ(PointsOf(*array.PolyLines()[0]), (std::vector<ZrgVector3d>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(array.PolyLines()[1].Get(), loose.Get());
}

TEST(ArrayOfPolyLines, JoinWithoutTouchingEndsChangesNothing)
{
    const ZrSArray<ZrPtr<ZrgPolyLine>> in = List({Line({{0, 0, 0}, {1, 0, 0}}), Line({{0, 1, 0}, {1, 1, 0}}), Line({{0.5, 0, 0}, {0.5, 1, 0}})});
    ZrArrayOfPolyLines array(in, 1e-5);
    EXPECT_EQ(array.Join(), 0);
    ASSERT_EQ(array.PolyLines().GetSize(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(array.PolyLines()[i].Get(), in[i].Get());
}

TEST(ArrayOfPolyLines, OnePointAndEmptyPolylinesHaveDefinedAnswers)
{
    const ZrPtr<ZrgPolyLine> p(new OnePointLine({1, 0, 0}));
    const ZrPtr<ZrgPolyLine> q(new OnePointLine({1, 0, 0}));
    const ZrPtr<ZrgPolyLine> empty(new ZrgPolyLine);
    // Two equal one-point polylines: one stays. Empty polylines are never equal.
    ZrArrayOfPolyLines points(List({p, q}), 1e-5);
    EXPECT_EQ(points.Check(), 1);
    ZrArrayOfPolyLines empties(List({empty, ZrPtr<ZrgPolyLine>(new ZrgPolyLine)}), 1e-5);
    EXPECT_EQ(empties.Check(), 0);
    // Their join would be a single point, which is no polyline: no join.
    ZrArrayOfPolyLines single(List({p, q}), 1e-5);
    EXPECT_EQ(single.Join(), 0);
    EXPECT_EQ(single.PolyLines().GetSize(), 2u);
    // A one-point polyline on the end of a segment extends nothing but is absorbed by it.
    ZrArrayOfPolyLines onEnd(List({p, Line({{1, 0, 0}, {2, 0, 0}}), empty}), 1e-5);
    EXPECT_EQ(onEnd.Join(), 0);
    ASSERT_EQ(onEnd.PolyLines().GetSize(), 2u);
    EXPECT_EQ(PointsOf(*onEnd.PolyLines()[0]), (std::vector<ZrgVector3d>{{2, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(onEnd.PolyLines()[1].Get(), empty.Get());
    EXPECT_EQ(onEnd.Simplify(), 2);
}

TEST(ArrayOfPolyLines, NullElementsThrowWithoutChangingTheList)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    const ZrPtr<ZrgPolyLine> b = Line({{1, 0, 0}, {2, 0, 0}});
    ZrArrayOfPolyLines array(List({a, b, kNone}), 1e-5);
    EXPECT_THROW(array.Check(), ZrStrongAssertFailed);
    EXPECT_THROW(array.Join(), ZrStrongAssertFailed);
    EXPECT_THROW(array.Simplify(), ZrStrongAssertFailed);
    ASSERT_EQ(array.PolyLines().GetSize(), 3u);
    EXPECT_EQ(array.PolyLines()[0].Get(), a.Get());
    // A lone null element is never read.
    ZrArrayOfPolyLines lone(List({kNone}), 1e-5);
    EXPECT_EQ(lone.Check(), 0);
    EXPECT_EQ(lone.Join(), 0);
    EXPECT_THROW(lone.Simplify(), ZrStrongAssertFailed);
}

TEST(ArrayOfPolyLines, SimplifyDropsCollinearPointsAndKeepsCorners)
{
    const ZrPtr<ZrgPolyLine> l = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}});
    const ZrPtr<ZrgPolyLine> straight = Line({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    ZrArrayOfPolyLines array(List({l, straight}), 1e-5);
    EXPECT_EQ(array.Simplify(), 2);
    // In place: the caller's references see the simplified polylines.
    EXPECT_EQ(PointsOf(*l), (std::vector<ZrgVector3d>{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));
    EXPECT_EQ(PointsOf(*straight), (std::vector<ZrgVector3d>{{0, 0, 0}, {2, 2, 2}}));
    ZrArrayOfPolyLines none;
    EXPECT_EQ(none.Simplify(), 0);
}

TEST(ArrayOfPolyLines, CopiesShareTheReferencesAndRemoveAllReleasesThem)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    ZrArrayOfPolyLines array;
    array.Append(List({a, a}));
    EXPECT_EQ(a->GetReferenceCount(), 3);
    {
        const ZrArrayOfPolyLines copy(array);
        ZrArrayOfPolyLines assigned;
        assigned = copy;
        EXPECT_EQ(a->GetReferenceCount(), 7);
    }
    array.SetPolyLines(List({a}));
    EXPECT_EQ(array.PolyLines().GetSize(), 1u);
    array.RemoveAll();
    EXPECT_EQ(array.PolyLines().GetCapacity(), 0u);
    EXPECT_EQ(a->GetReferenceCount(), 1);
}

TEST(ArrayOfPolyLines, CheckAndJoinReleaseWhatLeavesTheList)
{
    const ZrPtr<ZrgPolyLine> a = Line({{0, 0, 0}, {1, 0, 0}});
    const ZrPtr<ZrgPolyLine> b = Line({{1, 0, 0}, {2, 0, 0}});
    ZrArrayOfPolyLines array(List({a, b}), 1e-5);
    array.Join();
    EXPECT_EQ(a->GetReferenceCount(), 1);
    EXPECT_EQ(b->GetReferenceCount(), 1);
    ZrArrayOfPolyLines duplicates(List({a, Line({{0, 0, 0}, {1, 0, 0}}), b}), 1e-5);
    EXPECT_EQ(duplicates.Check(), 2);
    EXPECT_EQ(a->GetReferenceCount(), 1);
}

TEST(ArrayOfBiPoints, RecordsAreZeroByDefaultAndCopiedWhole)
{
    ZrArrayOfBiPoints list;
    EXPECT_EQ(list.Size(), 0u);
    ZrBiPoints record;
    for (std::int32_t w : record.words) EXPECT_EQ(w, 0);
    for (int i = 0; i < 6; ++i) record.words[i] = i + 1;
    for (int k = 0; k < 6; ++k) list.Add(record);
    EXPECT_EQ(list.Size(), 6u);
    EXPECT_EQ(list.BiPoints().GetCapacity(), 10u);

    const ZrArrayOfBiPoints copy(list);
    EXPECT_EQ(copy.BiPoints().GetCapacity(), 10u);
    EXPECT_EQ(copy.BiPoints()[5].words[5], 6);
    ZrArrayOfBiPoints assigned;
    assigned = list;
    EXPECT_EQ(assigned.BiPoints().GetCapacity(), 6u);
    EXPECT_EQ(assigned.BiPoints()[0].words[0], 1);
    assigned = ZrArrayOfBiPoints();
    EXPECT_EQ(assigned.BiPoints().GetCapacity(), 0u);
    list.RemoveAll();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(list.BiPoints().GetCapacity(), 0u);
    EXPECT_THROW(list.BiPoints()[0], ZrStrongAssertFailed);
}

}  // namespace
