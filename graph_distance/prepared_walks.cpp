// The walks over prepared faces: closest triangle pair, sub-box bound and candidate search.
#include "graph_distance/prepared_walks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "graph_distance/box_gap.h"
#include "graph_distance/kernel_slack.h"
#include "graph_distance/triangle_pair_bound.h"
#include "zrmivo/distance_kernels.h"

namespace {

using Triangle = ZrGDPlacedSide::Triangle;
using Node = ZrGDPreparedFaces::Node;

const ZrGDPairResult kNoPair{DBL_MAX, -1, -1, 0.0, 0.0, 0.0, 0.0};

// A pair of nodes of two faces' hierarchies still to open, with the bound it was met with.
struct NodePair {
    int na, nb;
    double bound;
};

double SquaredSize(const ZrGDOrientedBox& box) { return box.half[0] * box.half[0] + box.half[1] * box.half[1] + box.half[2] * box.half[2]; }

// The corners of other seen in the frame of framed: the gaps between their extents along its three
// axes, each less both slacks, as a squared length (0 without a frame).
double FrameGap(const Triangle& framed, const Triangle& other)
{
    if (!framed.hasFrame) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double* u = framed.axes[i];
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const double* p : other.v) {
            const double h = u[0] * p[0] + u[1] * p[1] + u[2] * p[2];
            low = std::min(low, h), high = std::max(high, h);
        }
        const double gap = std::max(low - framed.high[i], framed.low[i] - high) - framed.slack - other.slack;
        if (gap > 0.0) sum += gap * gap;
    }
    return sum;
}

// A lower bound of the squared distance of two triangles: both boxes hold their triangle, so the
// gap between the extents in either frame bounds the distance from below. A gap in a's frame
// beyond enough is answered as it is.
double FramesLowerBound(const Triangle& a, const Triangle& b, double enough)
{
    const double inA = FrameGap(a, b);
    return inA > enough ? inA : std::max(inA, FrameGap(b, a));
}

// Walks the node pairs of the hierarchies of face fa of a and face fb of b whose bound(na, nb)
// passes keep, opening the larger node of a pair (by its oriented box) and taking the nearer of
// two child pairs first; visit(leafA, leafB) at the leaf pairs. keep may become stricter as the
// walk goes.
template <class Bound, class Keep, class Visit>
void WalkNodePairs(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, Bound bound, Keep keep, Visit visit)
{
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    const int rootA = pa.GetFace(fa).root, rootB = pb.GetFace(fb).root;
    if (rootA < 0 || rootB < 0) return;
    // Each opening replaces one pair by two, one level deeper on one side: the depths of two
    // median-split hierarchies over int-counted items bound the stack.
    NodePair stack[kZrBoxHierarchyStack];
    int depth = 0;
    stack[depth++] = {rootA, rootB, bound(rootA, rootB)};
    while (depth > 0) {
        const NodePair top = stack[--depth];
        if (!keep(top.bound)) continue;
        const Node& x = pa.GetNode(top.na);
        const Node& y = pb.GetNode(top.nb);
        if (x.children < 0 && y.children < 0) {
            visit(x, y);
            continue;
        }
        // Open the larger node (a leaf cannot be opened); the nearer child pair goes on top.
        NodePair first, second;
        if (y.children < 0 || (x.children >= 0 && SquaredSize(pa.NodeBox(top.na)) >= SquaredSize(pb.NodeBox(top.nb)))) {
            first = {x.children, top.nb, bound(x.children, top.nb)};
            second = {x.children + 1, top.nb, bound(x.children + 1, top.nb)};
        } else {
            first = {top.na, y.children, bound(top.na, y.children)};
            second = {top.na, y.children + 1, bound(top.na, y.children + 1)};
        }
        if (first.bound <= second.bound) std::swap(first, second);
        if (keep(first.bound)) stack[depth++] = first;
        if (keep(second.bound)) stack[depth++] = second;
    }
}

// What the walk of the triangles of A in order, each against the triangles of B in order, reports
// once some pair lies within the stop threshold: a later pair wins there only when strictly nearer
// and the first improvement within the threshold ends it, so the answer is the first pair in that
// order whose answer lies within the threshold. met, the pair (i, j) the best-first walk met there,
// is one of them: only earlier pairs whose boxes lie within the threshold's reach can precede it,
// and they are measured in order.
ZrGDPairResult FirstPairWithin(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, double stopThreshold, double epsilon, const ZrGDPairResult& met)
{
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    const double reach = ZrGDKernelSlack(a.FaceBox(fa), b.FaceBox(fb)).Beyond(stopThreshold);
    const ZrgBoundingBox* trianglesA = a.TriangleBoxes(fa);
    const ZrgBoundingBox* trianglesB = b.TriangleBoxes(fb);
    const ZrgBoundingBox* nodesA = a.NodeTriangleBoxesOf(fa);
    const ZrgBoundingBox* nodesB = b.NodeTriangleBoxesOf(fb);
    const int rootA = pa.GetFace(fa).root, rootB = pb.GetFace(fb).root;
    const std::pair<int, int> last{met.triangleA, met.triangleB};
    std::vector<std::pair<int, int>> earlier;
    WalkNodePairs(
        a, fa, b, fb, [&](int na, int nb) { return SquaredBoxGap(nodesA[na - rootA], nodesB[nb - rootB]); },
        [&](double squared) { return squared <= reach; },
        [&](const Node& x, const Node& y) {
            for (int k = x.first; k < x.first + x.count; ++k) {
                const int i = pa.TriangleAt(k);
                if (i > last.first || a.MeasuredTriangle(fa, i).skipped) continue;
                for (int l = y.first; l < y.first + y.count; ++l) {
                    const int j = pb.TriangleAt(l);
                    if (std::pair{i, j} < last && !b.MeasuredTriangle(fb, j).skipped && SquaredBoxGap(trianglesA[i], trianglesB[j]) <= reach)
                        earlier.emplace_back(i, j);
                }
            }
        });
    std::sort(earlier.begin(), earlier.end());
    double s, t, u, v;
    for (const auto& [i, j] : earlier) {
        const Triangle& ta = a.MeasuredTriangle(fa, i);
        const Triangle& tb = b.MeasuredTriangle(fb, j);
        const double d2 = SquaredDistanceTriangleTriangleEdges(ta.v[0], ta.v[1], ta.v[2], ta.e0, ta.e1, tb.v[0], tb.v[1], tb.v[2], tb.e0, tb.e1, epsilon, &s, &t, &u, &v);
        if (stopThreshold >= d2) return {d2, i, j, s, t, u, v};
    }
    return met;
}

// visit(face) for each face of side whose placed hull may lie within threshold of box (box gaps as
// the searches store them), in the order of the hierarchy of the faces.
template <class Visit>
void ForFacesWithin(ZrGDPlacedSide& side, const ZrgBoundingBox& box, double threshold, Visit visit)
{
    const ZrGDPreparedFaces& prepared = side.Prepared();
    if (prepared.FacesRoot() < 0) return;
    int stack[kZrBoxHierarchyStack];
    int depth = 0;
    stack[depth++] = prepared.FacesRoot();
    while (depth > 0) {
        const int node = stack[--depth];
        if (!BoxGapMayReach(SquaredBoxGap(side.FacesNodeHull(node), box), threshold)) continue;
        const Node& n = prepared.GetNode(node);
        if (n.children < 0) {
            visit(prepared.FaceAt(n.first));
        } else {
            stack[depth++] = n.children + 1;
            stack[depth++] = n.children;
        }
    }
}

}  // namespace

ZrGDPairResult PreparedClosestPair(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, double bound, double stopThreshold, double epsilon,
                                   ZrGDPairFrontier* frontier)
{
    // A bound within the stop threshold could hide the improvement the walk stops at.
    ZrGDPairResult best = kNoPair;
    best.squared = bound > stopThreshold ? bound : DBL_MAX;
    const bool resume = frontier && frontier->bound >= 0.0;
    // Nothing came below the kept bound, so nothing comes below a smaller one.
    if (resume && best.squared <= frontier->bound) return kNoPair;
    // A measurement with a bound keeps what it leaves, in case it finds nothing below the bound.
    const bool keep = frontier && best.squared < DBL_MAX;
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    if (pa.TriangleCount(fa) == 0 || pb.TriangleCount(fb) == 0) return kNoPair;
    // Node pairs and triangle pairs are opened best first by a lower bound of their squared
    // distance; reach is the largest bound that may still win, the best answer or the least upper
    // bound met, each with the kernel's slack. A triangle pair is bounded by its boxes and frames,
    // then by its fifteen vertex/face and edge/edge distances, and then measured, going back in line
    // after each bound that grows.
    // An entry is a node pair (x, y), a triangle pair (~i, j) still to bound by its fifteen
    // distances, or a bounded triangle pair (~i, ~j) still to measure: 16 bytes, cheap to move.
    using Open = ZrGDPairFrontier::Entry;
    const ZrGDKernelSlack slack(a.FaceBox(fa), b.FaceBox(fb));
    double reach = slack.Beyond(best.squared);
    const ZrgBoundingBox* trianglesA = a.TriangleBoxes(fa);
    const ZrgBoundingBox* trianglesB = b.TriangleBoxes(fb);
    const ZrgBoundingBox* nodesA = a.NodeTriangleBoxesOf(fa);
    const ZrgBoundingBox* nodesB = b.NodeTriangleBoxesOf(fb);
    const int rootA = pa.GetFace(fa).root, rootB = pb.GetFace(fb).root;
    ZrGDPlacedSide::FaceParts partsA = a.Parts(fa), partsB = b.Parts(fb);
    const auto nodesBound = [&](int na, int nb) {
        // The exact boxes of the nodes' triangles first: when they already rule the pair out, the
        // oriented boxes need not be carried.
        const double aligned = SquaredBoxGap(nodesA[na - rootA], nodesB[nb - rootB]);
        if (aligned > reach) return aligned;
        return std::max(aligned, OrientedBoxesSquaredGap(partsA.NodeBox(na), partsB.NodeBox(nb), reach));
    };
    // The entry to open next is held out of the heap while none there lies below it, so that a
    // pair opened right after it was met costs no heap operation.
    std::vector<Open> heap;
    heap.reserve(64);
    Open next{};
    bool haveNext = false;
    // What a measurement that keeps its frontier leaves: entries beyond its reach, the least pair
    // measured at or beyond its bound and the least upper bound met.
    std::vector<Open> beyondReach;
    ZrGDPairResult beyond = kNoPair;
    double leastUpper = DBL_MAX;
    const auto offer = [&](Open o) {
        if (!(o.lower <= reach)) {
            if (keep) beyondReach.push_back(o);
            return;
        }
        if (haveNext && o.lower < next.lower) std::swap(next, o);
        if (!haveNext && (heap.empty() || o.lower <= heap.front().lower)) {
            next = o, haveNext = true;
            return;
        }
        heap.push_back(o);
        std::push_heap(heap.begin(), heap.end());
    };
    if (resume) {
        if (frontier->beyond.squared < best.squared) {
            best = frontier->beyond;
        } else {
            beyond = frontier->beyond;
        }
        leastUpper = frontier->leastUpper;
        reach = slack.Beyond(std::min(best.squared, leastUpper));
        frontier->bound = -1.0;
        for (const Open& o : std::exchange(frontier->entries, {})) offer(o);
    } else {
        offer({nodesBound(rootA, rootB), rootA, rootB});
    }
    double s, t, u, v;
    for (;;) {
        Open top;
        if (haveNext) {
            top = next, haveNext = false;
        } else {
            if (heap.empty()) break;
            std::pop_heap(heap.begin(), heap.end());
            top = heap.back();
            heap.pop_back();
        }
        if (top.lower > reach) {
            if (keep) beyondReach.push_back(top);
            break;
        }
        if (top.x >= 0) {
            const Node& x = pa.GetNode(top.x);
            const Node& y = pb.GetNode(top.y);
            if (x.children >= 0 || y.children >= 0) {
                // Open the larger node (a leaf cannot be opened).
                if (y.children < 0 || (x.children >= 0 && SquaredSize(pa.NodeBox(top.x)) >= SquaredSize(pb.NodeBox(top.y)))) {
                    offer({nodesBound(x.children, top.y), x.children, top.y});
                    offer({nodesBound(x.children + 1, top.y), x.children + 1, top.y});
                } else {
                    offer({nodesBound(top.x, y.children), top.x, y.children});
                    offer({nodesBound(top.x, y.children + 1), top.x, y.children + 1});
                }
                continue;
            }
            for (int k = x.first; k < x.first + x.count; ++k) {
                const int i = pa.TriangleAt(k);
                const Triangle& ta = partsA.MeasuredTriangle(i);
                if (ta.skipped) continue;
                for (int l = y.first; l < y.first + y.count; ++l) {
                    const int j = pb.TriangleAt(l);
                    const Triangle& tb = partsB.MeasuredTriangle(j);
                    if (tb.skipped) continue;
                    const double lower = SquaredBoxGap(trianglesA[i], trianglesB[j]);
                    if (lower > reach) {
                        if (keep) beyondReach.push_back({lower, ~i, j});
                        continue;
                    }
                    offer({std::max(lower, FramesLowerBound(ta, tb, reach)), ~i, j});
                }
            }
            continue;
        }
        const int i = ~top.x;
        const bool bounded = top.y < 0;
        const int j = bounded ? ~top.y : top.y;
        const Triangle& ta = partsA.MeasuredTriangle(i);
        const Triangle& tb = partsB.MeasuredTriangle(j);
        if (!bounded && ta.hasFrame && tb.hasFrame) {
            const ZrTrianglePairBounds bounds = TrianglePairBounds(ta.v, tb.v);
            leastUpper = std::min(leastUpper, bounds.upper);
            reach = std::min(reach, slack.Beyond(bounds.upper));
            offer({std::max(top.lower, bounds.lower), top.x, ~j});
            continue;
        }
        const double d2 = SquaredDistanceTriangleTriangleEdges(ta.v[0], ta.v[1], ta.v[2], ta.e0, ta.e1, tb.v[0], tb.v[1], tb.v[2], tb.e0, tb.e1, epsilon, &s, &t, &u, &v);
        // Ties go to the first pair in triangle order, as in the walk.
        const bool first = d2 == best.squared && best.triangleA >= 0 && (i < best.triangleA || (i == best.triangleA && j < best.triangleB));
        if (d2 < best.squared || first) {
            best = {d2, i, j, s, t, u, v};
            // Within the threshold the first such pair in triangle order is the answer: nothing
            // nearer is asked for.
            if (stopThreshold >= d2) return FirstPairWithin(a, fa, b, fb, stopThreshold, epsilon, best);
            reach = std::min(reach, slack.Beyond(d2));
        } else if (keep && (d2 < beyond.squared || (d2 == beyond.squared && std::pair{i, j} < std::pair{beyond.triangleA, beyond.triangleB}))) {
            beyond = {d2, i, j, s, t, u, v};
        }
    }
    if (best.triangleA >= 0) return best;
    if (keep) {
        frontier->bound = best.squared;
        frontier->entries = std::move(heap);
        frontier->entries.insert(frontier->entries.end(), beyondReach.begin(), beyondReach.end());
        frontier->beyond = beyond;
        frontier->leastUpper = leastUpper;
    }
    return kNoPair;
}

double PreparedSubBoxBound(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, double tolerance, double enough)
{
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    // The least gap up to enough; node gaps bound their triangles' gaps from below.
    double least = enough;
    bool found = false;
    if (pa.TriangleCount(fa) == 0 || pb.TriangleCount(fb) == 0) return std::nextafter(enough, DBL_MAX);
    const ZrgBoundingBox* trianglesA = a.TriangleBoxes(fa);
    const ZrgBoundingBox* trianglesB = b.TriangleBoxes(fb);
    const ZrgBoundingBox* nodesA = a.NodeTriangleBoxesOf(fa);
    const ZrgBoundingBox* nodesB = b.NodeTriangleBoxesOf(fb);
    const int rootA = pa.GetFace(fa).root, rootB = pb.GetFace(fb).root;
    WalkNodePairs(
        a, fa, b, fb, [&](int na, int nb) { return SquaredBoxGap(nodesA[na - rootA], nodesB[nb - rootB]); },
        [&](double squared) { return BoxGapMayReach(squared, least); },
        [&](const Node& x, const Node& y) {
            for (int k = x.first; k < x.first + x.count; ++k) {
                const ZrgBoundingBox& boxA = trianglesA[pa.TriangleAt(k)];
                for (int l = y.first; l < y.first + y.count; ++l) {
                    const double gap = BoxGapLowerBound(boxA, trianglesB[pb.TriangleAt(l)]);
                    if (gap <= least) least = gap, found = true;
                }
            }
        });
    if (!found) return std::nextafter(enough, DBL_MAX);
    if (least > tolerance) return least;
    // Within the tolerance the first such gap in triangle order is the answer.
    const auto listed = [](const ZrgBoundingBox* boxes, int count) {
        ZrSArray<ZrgBoundingBox> list;
        list.SetSize(static_cast<unsigned>(count));
        std::copy(boxes, boxes + count, list.begin());
        return list;
    };
    return LowerBoundSubBoxes(listed(trianglesA, pa.TriangleCount(fa)), listed(trianglesB, pb.TriangleCount(fb)), tolerance);
}

int SearchPreparedPairs(ZrGDPlacedSide& a, ZrGDPlacedSide& b, double threshold, ZrArrayOfDistances& out, const ZrTArray<int>* facesA,
                        const ZrTArray<int>* facesB, sREFINECONTEXT* refine)
{
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    const unsigned nA = facesA ? facesA->GetSize() : static_cast<unsigned>(pa.FaceCount());
    const unsigned nB = facesB ? facesB->GetSize() : static_cast<unsigned>(pb.FaceCount());

    // The faces of A within the threshold of B's faces' hull, found down A's hierarchy: the others
    // have no candidate (the threshold only falls while the search runs).
    std::vector<bool> near(static_cast<std::size_t>(pa.FaceCount()), false);
    ZrgBoundingBox hullB;
    if (facesB) {
        for (int fb : *facesB) hullB.Add(b.FaceBox(fb));
    } else if (pb.FacesRoot() >= 0) {
        hullB = b.FacesNodeHull(pb.FacesRoot());
    }
    if (hullB.IsValid()) ForFacesWithin(a, hullB, threshold, [&](int fa) { near[static_cast<std::size_t>(fa)] = true; });

    return SearchFacePairs(
        nA, nB, [&](unsigned i) { return facesA ? (*facesA)[static_cast<int>(i)] : static_cast<int>(i); },
        [&](int fa) { return pa.GetFace(fa).root >= 0; },
        [&](int fa, double limit, auto add) {
            if (!near[static_cast<std::size_t>(fa)]) return;
            const ZrgBoundingBox& boxA = a.FaceBox(fa);
            const auto consider = [&](int fb) {
                const ZrgBoundingBox& boxB = b.FaceBox(fb);
                if (!boxB.IsValid()) return;
                const double lowerBound = BoxGapLowerBound(boxA, boxB);
                if (limit >= lowerBound) add(fb, lowerBound);
            };
            if (facesB) {
                for (int fb : *facesB) consider(fb);
                return;
            }
            ForFacesWithin(b, boxA, limit, consider);
        },
        threshold, out, refine);
}
