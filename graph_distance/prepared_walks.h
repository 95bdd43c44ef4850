#pragma once
// The walks of the face-pair searches over prepared faces (prepared_walks.cpp, but for the
// templates here): the closest triangle pair of two faces, the sub-box bound of a face pair, the N
// nearest face pairs and the candidate search. Each visits a pair of nodes only while its bound can
// still matter: for distances the gaps of the exact boxes of their triangles and of their
// oriented boxes, for box gaps the exact boxes alone, and at the leaves the triangles' own boxes
// and frames.
#include <queue>
#include <vector>

#include "graph_distance/box_hierarchy.h"
#include "graph_distance/candidate_search.h"
#include "graph_distance/kernel_slack.h"
#include "graph_distance/measure_cache.h"
#include "graph_distance/placed_side.h"

// The closest pair of non-skipped triangles of face fa of a and face fb of b, by the rule of the
// measurements (work_context.h): the least squared distance of the distance kernel, the first pair
// in triangle order among equal ones, and the walk in triangle order itself when the best reaches
// stopThreshold. A bound above stopThreshold is what a pair must beat; the result has squared
// DBL_MAX when none does (or when no pair is measured). With a frontier, a measurement that finds
// nothing below its bound keeps there what it leaves, and the next one goes on from it.
ZrGDPairResult PreparedClosestPair(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, double bound, double stopThreshold, double epsilon,
                                   ZrGDPairFrontier* frontier = nullptr);

// LowerBoundSubBoxes of the triangle boxes of the two faces (in triangle order), worked out only
// as far as enough: a bound beyond enough is answered by the least double above enough.
double PreparedSubBoxBound(ZrGDPlacedSide& a, int fa, ZrGDPlacedSide& b, int fb, double tolerance, double enough);

// SearchBoxPairs over the exact face boxes of the two sides (the boxes the kernel gives their
// faces), with the faces of B near a face of A found through the hierarchy of B's faces.
int SearchPreparedPairs(ZrGDPlacedSide& a, ZrGDPlacedSide& b, double threshold, ZrArrayOfDistances& out, const ZrTArray<int>* facesA,
                        const ZrTArray<int>* facesB, sREFINECONTEXT* refine);

// The count face pairs of least value, ascending, as NearestItemPairs finds them, with side A
// limited to faceA and side B to faceB when they are not -1: node pairs are opened in order of
// their oriented-box gap (the nearer centres first among equal gaps), a face pair is ranked again
// by the gap of its faces' exact boxes and then measured by measureBelow(fa, fb, bound), which
// answers its value when below bound, else DBL_MAX.
template <class MeasureBelow>
std::vector<ZrItemPair> NearestPreparedFacePairs(ZrGDPlacedSide& a, ZrGDPlacedSide& b, std::size_t count, int faceA, int faceB,
                                                 MeasureBelow measureBelow)
{
    std::vector<ZrItemPair> nearest;  // ascending, at most count
    const ZrGDPreparedFaces& pa = a.Prepared();
    const ZrGDPreparedFaces& pb = b.Prepared();
    const int startA = faceA >= 0 ? pa.GetFace(faceA).leaf : pa.FacesRoot();
    const int startB = faceB >= 0 ? pb.GetFace(faceB).leaf : pb.FacesRoot();
    if (startA < 0 || startB < 0 || count == 0) return nearest;
    struct Open {
        double gap, centres;
        int na, nb;
        bool boxed;  // a leaf pair ranked again by the exact boxes of its faces
        bool operator<(const Open& o) const { return gap > o.gap || (gap == o.gap && centres > o.centres); }  // least on top
    };
    std::priority_queue<Open> open;
    const auto push = [&](int na, int nb) {
        const ZrGDOrientedBox& x = a.FacesNodeBox(na);
        const ZrGDOrientedBox& y = b.FacesNodeBox(nb);
        const double d[3] = {x.centre[0] - y.centre[0], x.centre[1] - y.centre[1], x.centre[2] - y.centre[2]};
        open.push({OrientedBoxesSquaredGap(x, y), d[0] * d[0] + d[1] * d[1] + d[2] * d[2], na, nb, false});
    };
    const auto bound = [&] { return nearest.size() < count ? DBL_MAX : nearest.back().value; };
    // Box gaps bound the kernel's answers only up to its rounding.
    const ZrGDKernelSlack slack(a.FacesNodeHull(startA), b.FacesNodeHull(startB));
    const auto size = [](const ZrGDOrientedBox& box) { return box.half[0] * box.half[0] + box.half[1] * box.half[1] + box.half[2] * box.half[2]; };
    push(startA, startB);
    while (!open.empty()) {
        Open top = open.top();
        open.pop();
        if (top.boxed ? top.gap > slack.Beyond(bound()) : top.gap >= bound()) break;
        const ZrGDPreparedFaces::Node& x = pa.GetNode(top.na);
        const ZrGDPreparedFaces::Node& y = pb.GetNode(top.nb);
        if (x.children < 0 && y.children < 0) {
            const int fa = pa.FaceAt(x.first), fb = pb.FaceAt(y.first);
            if (!top.boxed) {
                top.gap = std::max(top.gap, SquaredBoxGap(a.FaceBox(fa), b.FaceBox(fb)));
                top.boxed = true;
                open.push(top);
                continue;
            }
            const double value = measureBelow(fa, fb, bound());
            if (value < bound()) {
                if (nearest.size() == count) nearest.pop_back();
                const ZrItemPair found{value, fa, fb};
                nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), found, [](const ZrItemPair& p, const ZrItemPair& q) { return p.value < q.value; }),
                               found);
            }
            continue;
        }
        if (y.children < 0 || (x.children >= 0 && size(a.FacesNodeBox(top.na)) >= size(b.FacesNodeBox(top.nb)))) {
            push(x.children, top.nb);
            push(x.children + 1, top.nb);
        } else {
            push(top.na, y.children);
            push(top.na, y.children + 1);
        }
    }
    return nearest;
}
