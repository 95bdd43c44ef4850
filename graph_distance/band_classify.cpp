// The band classification of own triangles against other triangles, by six samples per triangle:
// its corners and its edge midpoints.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/distance_kernel_detail.h"
#include "graph_distance/band_work_context.h"
#include "graph_distance/box_hierarchy.h"
#include "zrkernel/point_pool.h"

namespace {

// |a·c − b²| of an other triangle below this (in squared lengths squared) marks it degenerate: it
// gives no distance and the samples keep their states.
constexpr double kDegenerateDeterminant = 1e-12;

struct Sample {
    double p[3];
    int state;
};

// The corner at offset of a pool, widened; an offset that addresses no point throws
// ZrStrongAssertFailed.
void LoadCorner(const ZrPoolOfPoints& pool, int offset, double out[3])
{
    ZrCheckIndex(offset, pool.GetCoordinateCount());
    ZrCheckIndex(offset + 2, pool.GetCoordinateCount());
    const float* v = pool.GetCoordinates() + offset;
    out[0] = v[0], out[1] = v[1], out[2] = v[2];
}

double SquaredLength(const double v[3]) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

// A stored state of 0 (not classified yet) starts as band 3.
int StartingState(int stored) { return stored == 0 ? 3 : stored; }

// What the other triangles of one call say of a point: the nearest band it lies in, as far as it
// was asked.
enum class NearestBand : std::uint8_t { kUnknown, kOne, kNotOne, kTwo, kThree };

NearestBand& CornerBand(std::vector<NearestBand>& bands, int point)
{
    if (static_cast<std::size_t>(point) >= bands.size()) bands.resize(static_cast<std::size_t>(point) + 1, NearestBand::kUnknown);
    return bands[static_cast<std::size_t>(point)];
}

void CountBands(const Sample samples[6], int& ones, int& twos)
{
    ones = twos = 0;
    for (int i = 0; i < 6; ++i) ones += samples[i].state == 1, twos += samples[i].state == 2;
}

// A triangle is no nearer to a point than its box: the boxes are widened by this share of their
// largest coordinate (the float rounding of placed vertices against boxes taken in doubles), and
// a squared gap must pass its limit by this share of the squares at play before a box is passed
// over (the rounding of the distance itself).
constexpr double kFloatShare = 0x1p-22;
constexpr double kRoundingShare = 1e-9;

// The other triangles of one classification, with a hierarchy of their boxes, asked whether one of
// them comes within a squared distance limit of a point.
class OtherSide {
public:
    OtherSide(const ZrTArray<unsigned>& list, const ZrSArray<ZrgBoundingBox>& boxes)
    {
        m_hierarchy.Reserve(list.GetSize());
        double largest = 0.0, diagonal = 0.0;
        for (unsigned triangle : list) {
            const ZrgBoundingBox& box = boxes[static_cast<int>(triangle)];
            if (!box.IsValid()) {
                m_unboxed.push_back(triangle);  // measured whenever asked
                continue;
            }
            m_hierarchy.Add(box, static_cast<int>(triangle));
            for (const ZrgVector3d& corner : {box.min, box.max})
                largest = std::max({largest, std::fabs(corner.x), std::fabs(corner.y), std::fabs(corner.z)});
            const ZrgVector3d extent = box.max - box.min;
            diagonal = std::max(diagonal, std::sqrt(Dot(extent, extent)));
        }
        m_hierarchy.Build();
        m_widening = kFloatShare * largest;
        m_diagonal = diagonal + 2.0 * m_widening;
    }

    // Whether measure(triangle) (a squared distance from p, negative for none) is at most limit for
    // some triangle; the nearer boxes are looked at first, the farther than limit not at all.
    template <class Measure>
    bool AnyWithin(const double p[3], double limit, Measure measure) const
    {
        if (!(limit >= 0.0)) return false;
        const auto within = [&](unsigned triangle) {
            const double q = measure(triangle);
            return q >= 0.0 && q <= limit;
        };
        for (unsigned triangle : m_unboxed)
            if (within(triangle)) return true;
        if (m_hierarchy.IsEmpty()) return false;
        const double around = std::sqrt(limit) + 2.0 * m_diagonal;
        const double reach = limit + kRoundingShare * (limit + around * around);
        // The squared gap from p to a node's box widened on all six sides.
        const auto gap = [&](int node) {
            const ZrgBoundingBox& box = m_hierarchy.At(node).box;
            const double lo[3] = {box.min.x, box.min.y, box.min.z};
            const double hi[3] = {box.max.x, box.max.y, box.max.z};
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double outside = std::max({lo[k] - m_widening - p[k], p[k] - hi[k] - m_widening, 0.0});
                sum += outside * outside;
            }
            return sum;
        };
        int stack[kZrBoxHierarchyStack];
        int depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const ZrBoxHierarchy::Node& node = m_hierarchy.At(stack[--depth]);
            if (node.left < 0) {
                if (within(static_cast<unsigned>(node.id))) return true;
                continue;
            }
            const double left = gap(node.left), right = gap(node.right);
            const bool leftFirst = left <= right;
            const int nearChild = leftFirst ? node.left : node.right, farChild = leftFirst ? node.right : node.left;
            if ((leftFirst ? right : left) <= reach) stack[depth++] = farChild;
            if ((leftFirst ? left : right) <= reach) stack[depth++] = nearChild;
        }
        return false;
    }

private:
    ZrBoxHierarchy m_hierarchy;
    std::vector<unsigned> m_unboxed;
    double m_widening = 0.0;
    double m_diagonal = 0.0;
};

}  // namespace

double ZrGDBandWorkContext::DistancePointTriangleSquared(const double point[3], const double vertex[3], const double edge0[3],
                                                         const double edge1[3], const double* threshold)
{
    using namespace zr_distance_detail;
    const PointTriangleForm form = MakePointTriangleForm(point, vertex, edge0, edge1);
    const double det = Determinant(form);
    if (threshold && *threshold > det) return -1.0;
    lastSquaredDistance = std::fabs(PointTriangleRegions(form, det, s, t));
    return lastSquaredDistance;
}

void ZrGDBandWorkContext::ClassifyBandTriangles(double bandMax, double bandMin, double step, ZrPoolHasherPoolofPoint& welder,
                                                ZrSArray<int>& states, ZrSArray<ZrTriangle>& triangles,
                                                const ZrSArray<ZrTriangle>& otherTriangles, const ZrTArray<unsigned>& ownList,
                                                const ZrTArray<unsigned>& otherList, const ZrSArray<ZrgBoundingBox>& otherBoxes,
                                                const ZrPtr<ZrPoolOfPoints>& otherPool, ZrTArray<unsigned>& band1, ZrTArray<unsigned>& band2,
                                                ZrTArray<unsigned>& band3)
{
    const double tolerance = stopThreshold;
    // Limits on squared distances, with the tolerance added unsquared.
    const double band1Limit = bandMin * bandMin + tolerance;
    const double band2Limit = bandMax * bandMax + tolerance;
    const double step2 = step * step;
    // A triangle beyond the band maximum is still split when one of its squared edge lengths
    // exceeds this: its samples could miss a part of it that comes nearer.
    const double longEdgeLimit = band2Limit;
    const double degenerate = kDegenerateDeterminant;

    const ZrPtr<ZrPoolOfPoints> pool = welder.GetPool();
    if (!pool || !otherPool) ThrowStrongAssertFailed();
    auto* normalPool = DynamicCast<ZrNormalizedPoolOfPoints>(pool.Get(), kZrKindNormalizedPoolOfPoints);
    const OtherSide others(otherList, otherBoxes);
    std::vector<NearestBand> cornerBands;

    ZrTArray<unsigned> work = ownList;
    ZrTArray<unsigned> redo;
    while (work.GetSize() > 0) {
        for (unsigned k : work) {
            const ZrTriangle triangle = triangles[static_cast<int>(k)];
            Sample samples[6];
            bool unclassified[3];
            for (int c = 0; c < 3; ++c) {
                LoadCorner(*pool, triangle.Point(c), samples[c].p);
                const int stored = states[triangle.Point(c) / 3];
                unclassified[c] = stored == 0;
                samples[c].state = StartingState(stored);
            }
            const double* p0 = samples[0].p;
            const double* p1 = samples[1].p;
            const double* p2 = samples[2].p;
            const double e01[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
            const double e02[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
            const double e12[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
            const double edges2[3] = {SquaredLength(e01), SquaredLength(e02), SquaredLength(e12)};
            const bool longEdge = edges2[0] > longEdgeLimit || edges2[1] > longEdgeLimit || edges2[2] > longEdgeLimit;
            for (int i = 0; i < 3; ++i) {
                samples[3].p[i] = p0[i] + 0.5 * e01[i];
                samples[4].p[i] = p1[i] + 0.5 * e12[i];
                samples[5].p[i] = p2[i] - 0.5 * e02[i];
            }
            for (int m = 3; m < 6; ++m) {
                const int found = welder.Find(samples[m].p[0], samples[m].p[1], samples[m].p[2]);
                samples[m].state = found >= 0 ? StartingState(states[found / 3]) : 3;
            }

            // Each sample not yet in band 1 is measured against the other triangles that can bring
            // it into a nearer band. A corner is a point of the pool: what it found is kept for the
            // other triangles of this call that share it.
            for (int i = 0; i < 6; ++i) {
                Sample& sample = samples[i];
                if (sample.state == 1) continue;
                const auto measure = [&](unsigned u) {
                    const ZrTriangle& other = otherTriangles[static_cast<int>(u)];
                    double q0[3], q1[3], q2[3];
                    LoadCorner(*otherPool, other.Point(0), q0);
                    LoadCorner(*otherPool, other.Point(1), q1);
                    LoadCorner(*otherPool, other.Point(2), q2);
                    const double edge0[3] = {q1[0] - q0[0], q1[1] - q0[1], q1[2] - q0[2]};
                    const double edge1[3] = {q2[0] - q0[0], q2[1] - q0[1], q2[2] - q0[2]};
                    return DistancePointTriangleSquared(sample.p, q0, edge0, edge1, &degenerate);
                };
                NearestBand scratch = NearestBand::kUnknown;
                NearestBand& found = i < 3 ? CornerBand(cornerBands, triangle.Point(i) / 3) : scratch;
                if (found == NearestBand::kUnknown) found = others.AnyWithin(sample.p, band1Limit, measure) ? NearestBand::kOne : NearestBand::kNotOne;
                if (found == NearestBand::kNotOne && sample.state == 3)
                    found = others.AnyWithin(sample.p, band2Limit, measure) ? NearestBand::kTwo : NearestBand::kThree;
                if (found == NearestBand::kOne)
                    sample.state = 1;
                else if (found == NearestBand::kTwo)
                    sample.state = 2;
            }
            int ones = 0, twos = 0;
            CountBands(samples, ones, twos);

            // A corner's state is stored by the first triangle that classifies it.
            for (int c = 0; c < 3; ++c)
                if (unclassified[c]) states[triangle.Point(c) / 3] = samples[c].state;

            bool split;
            int band;
            if (ones == 6) {
                split = false, band = 1;
            } else if (ones == 5) {
                split = 0.5 * edges2[0] > step2 || 0.5 * edges2[1] > step2 || 0.5 * edges2[2] > step2;
                band = 1;
            } else if (twos == 6) {
                split = false, band = 2;
            } else if (ones == 0 && twos == 0) {
                split = longEdge, band = 3;
            } else {
                split = true;
                band = ones >= 2 ? 1 : twos >= 2 ? 2 : 3;
            }

            if (split) {
                if (!normalPool) ThrowStrongAssertFailed();
                if (SplitBandTriangle(triangles[static_cast<int>(k)], triangles, pool->GetCoordinateArray(), normalPool->GetNormalArray(), welder,
                                      redo, static_cast<float>(step2), states, samples[3].state, samples[4].state, samples[5].state) != 0) {
                    redo.Add(k);
                    continue;
                }
            }
            (band == 1 ? band1 : band == 2 ? band2 : band3).Add(k);
        }
        work = redo;
        redo.SetSize(0);
    }
}
