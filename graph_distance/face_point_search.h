#pragma once
// The scheme of the two point searches (a point against a tessellation through a pointer, and
// against an array of per-face tessellations): a grid box over the side, a first bound from face 0
// (or a preselection of the grid cells within a finite maximum distance), the candidate search of
// the face boxes with its refinement, the sub-box pass, the final pass and the sort. A Side class
// gives grid, Measure (the point against one face into an entry's distance, point B and triangle
// B), SubBoxes, the refinement callback and whether the first bound adds the tolerance.
#include "graph_distance/search_passes.h"

template <class Side>
int MinimizePointFaces(Side& side, const ZrGraphDistParam& p, const ZrgVector3d& point, int face, ZrArrayOfDistances& out, double maxDistance)
{
    const double tolerance = p.GetTolerance();
    ZrGDWorkContext context(p.GetEpsilon(), tolerance);
    const auto measure = [&](int f, sDISTANCE& e) {
        if (side.Measure(context, f, e) != 0) return -1;
        e.pointA = point;
        return 0;
    };
    if (face != -1) {
        sDISTANCE single;
        if (measure(face, single) != 0) return -1;
        single.faceB = 0;
        single.flags = sDISTANCE::kKept | sDISTANCE::kExact;
        out.GetEntries().Add(single);
        return 0;
    }

    sREFINECONTEXT refine = MakeRefinement(p, out, Side::kCallback, DBL_MAX);

    double threshold;
    ZrTArray<int> nearFaces;
    const ZrTArray<int>* restriction = nullptr;
    if (maxDistance >= DBL_MAX) {
        sDISTANCE first;
        if (measure(0, first) != 0) return -1;
        refine.best = first.distance;
        threshold = first.distance * first.distance + (Side::kFirstBoundAddsTolerance ? tolerance : 0.0);
    } else {
        // Only the faces of the grid cells within maxDistance of the point.
        threshold = maxDistance * maxDistance;
        ZrArrayOfDistances cells(1);
        SearchPointBoxes(point, side.grid.GetCells(), threshold, cells, nullptr, nullptr);
        ZrTArray<int> cellIndices;
        cells.GetFaceIndices(false, cellIndices);
        side.grid.GetFacesOfCells(cellIndices, nearFaces);
        restriction = &nearFaces;
        refine.best = maxDistance;
    }

    SearchPointBoxes(point, side.grid.GetFaceBoxes(), threshold, out, restriction, &refine);
    if (RefineCandidates(refine) != 0) return -1;

    if (NeedsSubBoxPass(out)) {
        ZrTArray<int> faces;
        out.GetFaceIndices(false, faces);
        ZrFaceBoxRecords records;
        const bool haveSubBoxes = side.SubBoxes(faces, records) == 0;
        const auto lowerBound = [&](int i) { return LowerBoundPointSubBoxes(point, records[i]->boxes, tolerance); };
        if (TightenEachLowerBound(out, haveSubBoxes, lowerBound) != 0) return -1;
        if (RefineCandidates(refine) != 0) return -1;
    }

    if (MeasureRemaining(out, tolerance, false, [&](sDISTANCE& e) { return measure(e.faceB, e); }, [](int) {}) != 0) return -1;
    out.SortByDistance();
    return 0;
}
