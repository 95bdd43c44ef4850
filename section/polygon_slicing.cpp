// The cut of polygonal faces by a plane: boundary crossings, sorted along the section line and paired.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "section/plane_slicing.h"
#include "zrkernel/kernel_globals.h"
#include "zrmivo/distance_arrays.h"
#include "zrtolm/curve_conics.h"

namespace {

// Squared length at most which a direction counts as zero (the rule of ZrgVector3d::Normalize).
constexpr double kZeroSquaredLength = 1e-24;
// Where the keys along the section line start, in units of the line's direction from the first crossing.
constexpr double kKeyOriginOffset = 0.6975;

// A crossing's place in the sort: its index in the crossing list and its position along the line,
// the 16-byte record that CompareDistance orders by its key.
struct CrossingKey {
    int index;
    double key;
};
static_assert(sizeof(CrossingKey) == 16 && offsetof(CrossingKey, key) == 8, "CompareDistance reads the double after the first eight bytes");

template <class Loop, class OffsetOf>
void CollectLoopsCrossings(const ZrPoolOfPoints* pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrSArray<Loop>& loops, OffsetOf offsetOf,
                           ZrTStructArray<ZrgVector3d>& crossings)
{
    const double d = PlaneOffset(point, normal);
    for (const Loop& loop : loops) {
        const int n = static_cast<int>(loop.GetSize());
        if (n == 0) ThrowStrongAssertFailed();
        // A vertex in the plane counts as above it (value >= 0): each change of side is one
        // crossing. Edges in loop order, the closing edge last.
        const float* a = PoolVertex(pool, offsetOf(loop[0]));
        double va = PlaneValue(normal, d, a);
        for (int k = 1; k <= n; ++k) {
            const float* b = PoolVertex(pool, offsetOf(loop[k % n]));
            const double vb = PlaneValue(normal, d, b);
            if ((va < 0.0) != (vb < 0.0)) crossings.Add(PlanePointOfEdge(a, b, va, vb));
            a = b;
            va = vb;
        }
    }
}

double Component(const ZrgVector3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

void CollectPolygonCrossings(const ZrPoolOfPoints* pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrSArray<ZrSArray<ZrIndexPair>>& loops,
                             ZrTStructArray<ZrgVector3d>& crossings)
{
    CollectLoopsCrossings(pool, point, normal, loops, [](const ZrIndexPair& v) { return v.point; }, crossings);
}

void CollectPolygonCrossings(const ZrPoolOfPoints* pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrSArray<ZrTArray<int>>& loops,
                             ZrTStructArray<ZrgVector3d>& crossings)
{
    CollectLoopsCrossings(pool, point, normal, loops, [](int offset) { return offset; }, crossings);
}

void SlicePolygons(ZrTStructArray<ZrgVector3d>& crossings, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    const int n = static_cast<int>(crossings.GetSize());
    if (n < 2 || n % 2 != 0) return;
    for (const ZrgVector3d& p : crossings)
        if (!IsFinite(p)) return;

    // The direction: the first pair (P2i, P2i+1) at least t apart. The pairs before it are left out.
    const double t = ZrKernelGlobals::Instance().GetTolerance();
    int first = 0;
    while (first < n && Length(crossings[first + 1] - crossings[first]) < t) first += 2;
    if (first >= n) return;
    ZrgVector3d u = crossings[first + 1] - crossings[first];
    const double squared = Dot(u, u);
    if (!(squared > kZeroSquaredLength)) return;
    const double length = std::sqrt(squared);
    u = {u.x / length, u.y / length, u.z / length};

    // Keys along the dominant axis of u (ties go to the later axis).
    const double ux2 = u.x * u.x, uy2 = u.y * u.y, uz2 = u.z * u.z;
    const int axis = ux2 > uy2 && ux2 > uz2 ? 0 : uy2 > uz2 ? 1 : 2;
    const ZrgVector3d origin = crossings[0] + u * kKeyOriginOffset;
    ZrTStructArray<CrossingKey> keys;
    for (int k = first; k < n; ++k) keys.Add({k, (Component(crossings[k], axis) - Component(origin, axis)) / Component(u, axis)});
    // Ascending keys; the order of equal keys is left open. The keys are finite (the crossings are).
    std::qsort(keys.GetData(), keys.GetSize(), sizeof(CrossingKey), CompareDistance);

    for (unsigned r = 0; r + 1 < keys.GetSize(); r += 2) {
        const double length = keys[r + 1].key - keys[r].key;
        if (length == 0.0) continue;
        ZrgLine* line = nullptr;
        if (ZrgLine::Create(crossings[keys[r].index].Data(), u.Data(), line) != 0 || !line) continue;
        if (line->SetRange(ZrgInterval(std::min(0.0, length), std::max(0.0, length))) != 0) {
            delete line;
            continue;
        }
        out.Add(ZrPtr<ZrgCurve>(line));
    }
}
