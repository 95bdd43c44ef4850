// The distance-mode walk of two whole trees over the hierarchies prepared with their tessellations:
// the placed node pairs are taken nearest first (a priority queue on a lower bound of their
// distance), so that the limit shrinks early, and a pair is dropped once that bound passes the
// limit. The triangles tested are the trees' own placed float triangles, by the same test as the
// box-tree walk: every pair within the limit is still tested, so the smallest distance, the type
// and the contact stop are those of the box-tree walk, whatever the order.
#include <optional>
#include <queue>

#include "collision/box_pair_separation.h"
#include "collision/distance_walk.h"
#include "collision/prepared_tessellation.h"

namespace {

using Prepared = ZrPreparedTessellation;

// One tree as the walk reads it.
struct Side {
    const Prepared* prepared = nullptr;
    int root = -1;
    const float* coordinates = nullptr;  // the tree's placed coordinates
    const ZrMatrix* matrix = nullptr;
};

}  // namespace

int WalkPreparedDistances(const BVTree<CAABBoxTree>& first, const BVTree<CAABBoxTree>& second, CCollisionParamAndResult& record)
{
    // The hierarchies serve a tree only while its tessellation is as it was built from.
    const auto take = [](const BVTree<CAABBoxTree>& tree, Side& side) {
        const ZrAnyTessData* source = tree.m_source;
        const ZrAnyTessData* placed = tree.m_pointer ? tree.m_pointer->GetAnyTessData() : nullptr;
        if (!source || !placed || source->GetChangeCount() != tree.m_sourceChangeCount) return false;
        side.prepared = Prepared::Of(*source);
        if (!side.prepared || placed->GetPointCoordinateCount() != source->GetPointCoordinateCount()) return false;
        const int face = tree.m_selectedFace;
        side.root = face < 0 ? side.prepared->AllFacesRoot() : face < side.prepared->FaceCount() ? side.prepared->GetFace(face).root : -1;
        side.coordinates = placed->GetPointCoordinates();
        side.matrix = tree.m_matrix;
        return true;
    };
    Side a, b;
    if (!take(first, a) || !take(second, b)) return kPreparedWalkNotRun;
    if (a.root < 0 || b.root < 0) return 0;

    ZrAABBTreeStats& stats = record.Stats();
    const ZrBoxPairSeparation separation(a.matrix, b.matrix, true);
    const double rounding = PlacedRoundingMargin(a.prepared->PlacedBox(a.root, a.matrix), b.prepared->PlacedBox(b.root, b.matrix));
    struct Queued {
        double gap;
        int node1, node2;
        bool operator<(const Queued& other) const { return gap > other.gap; }
    };
    std::priority_queue<Queued> queue;
    // A pair whose gap passes the limit is not queued; a gap that is not a number orders first:
    // nothing is known of the pair.
    // kept: the pair's other node, placed once for both children of the opened one.
    const auto offer = [&](const ZrBoxPairSeparation::Fixed& kept, int node1, int node2, bool firstOpened) {
        ++stats.nodePairs;
        const double reach = WalkLimit(record) + rounding;
        const double gap = separation.Gap(kept, firstOpened ? a.prepared->GetNode(node1) : b.prepared->GetNode(node2), reach);
        if (gap <= reach || gap != gap) queue.push({gap > 0.0 ? gap : 0.0, node1, node2});
    };
    offer(separation.Fix(b.prepared->GetNode(b.root), false), a.root, b.root, true);
    while (!queue.empty()) {
        const Queued next = queue.top();
        queue.pop();
        // Every pair left lies farther than the limit.
        if (next.gap > WalkLimit(record) + rounding) break;
        const Prepared::Node& n1 = a.prepared->GetNode(next.node1);
        const Prepared::Node& n2 = b.prepared->GetNode(next.node2);
        const bool leaf1 = n1.children < 0, leaf2 = n2.children < 0;
        if (!leaf1 || !leaf2) {
            // The larger node is opened.
            const bool openFirst = !leaf1 && (leaf2 || n1.count >= n2.count);
            const ZrBoxPairSeparation::Fixed kept = separation.Fix(openFirst ? n2 : n1, !openFirst);
            for (int k = 0; k < 2; ++k) offer(kept, openFirst ? n1.children + k : next.node1, openFirst ? next.node2 : n2.children + k, openFirst);
            continue;
        }
        ++stats.leafPairs;
        // The second leaf's triangles are read once for the pairs of the first's.
        const auto read = [](const Side& side, const Prepared::Triangle& t) {
            const float* v[3] = {side.coordinates + t.offsets[0], side.coordinates + t.offsets[1], side.coordinates + t.offsets[2]};
            return ZrLimitTestTriangle(v);
        };
        std::optional<ZrLimitTestTriangle> second[Prepared::kLeafSize];
        for (int i = 0; i < n1.count; ++i) {
            const Prepared::Triangle& t1 = a.prepared->TriangleAt(n1.first + i);
            const ZrLimitTestTriangle first = read(a, t1);
            for (int j = 0; j < n2.count; ++j) {
                const Prepared::Triangle& t2 = b.prepared->TriangleAt(n2.first + j);
                const unsigned face1 = static_cast<unsigned>(t1.face), face2 = static_cast<unsigned>(t2.face);
                if (record.GetFaceFaceCoupleInterference(face1, face2)) continue;
                ++stats.trianglePairs;
                if (!second[j]) second[j].emplace(read(b, t2));
                bool hit = false;
                double distance = 0.0;
                TestTrianglePairWithinLimit(first, *second[j], WalkLimit(record), hit, distance, &stats);
                if (!hit) continue;
                ++stats.hits;
                if (record.UpdateCollisionResult(distance, face1, face2, true) != 0) return -1;
                if (record.GetCollisionType() == CollisionTypeContact) return 0;
            }
        }
    }
    return 0;
}
