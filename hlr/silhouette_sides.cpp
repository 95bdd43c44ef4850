// The front/back classification of a face's triangles, the sides between the two sets and the
// silhouette edges along them.
#include "hlr/silhouette.h"
#include "hlr/view_vertex.h"

bool FacesViewer(const ZrgVector3d& A, const ZrgVector3d& B, const ZrgVector3d& C, double orientationSign)
{
    const double area = (B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y);
    // Written as "not negative" so that a NaN area faces the viewer too.
    return !(orientationSign * area < 0.0);
}

double PlacementOrientationSign(const ZrMatrix* matrix)
{
    if (!matrix) return 1.0;
    const ZrMatrix& m = *matrix;
    const double determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                               m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return determinant > 0.0 ? 1.0 : -1.0;
}

int ClassifyTrianglesFrontBack(const ZrAnyTessData* tessellation, const ZrTArray<ZrHLRTriangle>& triangles, const ZrMatrix* matrix,
                               const ZrHLRView& view, ZrTArray<bool>& front, unsigned& frontCount, unsigned& backCount)
{
    front.SetSize(triangles.GetSize());
    frontCount = backCount = 0;
    const float* coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
    const unsigned count = tessellation ? tessellation->GetPointCoordinateCount() : 0;
    const double sign = PlacementOrientationSign(matrix);
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        const ZrHLRTriangle& t = triangles.GetData()[i];
        ZrgVector3d A, B, C;
        const bool projected = ProjectTessellationVertex(coordinates, count, t.v[0], matrix, view, A) == 0 &&
                               ProjectTessellationVertex(coordinates, count, t.v[1], matrix, view, B) == 0 &&
                               ProjectTessellationVertex(coordinates, count, t.v[2], matrix, view, C) == 0;
        const bool facing = !projected || FacesViewer(A, B, C, sign);
        front.GetData()[i] = facing;
        ++(facing ? frontCount : backCount);
    }
    return 0;
}

void AddTriangleSides(int a, int b, int c, ZrTArray<ZrHLRIndexPair>& sides)
{
    ZrHLRIndexPair side;
    MakeOrderedIndexPair(side, a, b);
    sides.Add(side);
    MakeOrderedIndexPair(side, b, c);
    sides.Add(side);
    MakeOrderedIndexPair(side, c, a);
    sides.Add(side);
}

void SidesBetweenSets(ZrTArray<ZrHLRIndexPair>& front, ZrTArray<ZrHLRIndexPair>& back, ZrTArray<ZrHLRIndexPair>& shared)
{
    SortIndexPairs(front);
    KeepPairsOccurringOnce(front);
    SortIndexPairs(back);
    KeepPairsOccurringOnce(back);
    // A side on both boundaries is where a front triangle meets a back one.
    shared.SetSize(0);
    shared.SetCapacity(front.GetSize() + back.GetSize());
    shared.Append(front);
    shared.Append(back);
    SortIndexPairs(shared);
    KeepPairsOccurringTwice(shared);
}

int SilhouetteEdgesFromFrontBack(const ZrTArray<ZrHLRTriangle>& triangles, const ZrTArray<bool>& front, unsigned frontCount, unsigned backCount,
                                 ZrTArray<ZrHLREdge*>& silhouettes, ZrTArray<ZrHLRIndexPair>& backSides, ZrTArray<ZrHLRIndexPair>& frontSides)
{
    frontSides.SetSize(0);
    backSides.SetSize(0);
    frontSides.SetCapacity(3 * frontCount);
    backSides.SetCapacity(3 * backCount);
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        const ZrHLRTriangle& t = triangles.GetData()[i];
        AddTriangleSides(t.v[0], t.v[1], t.v[2], front[static_cast<int>(i)] ? frontSides : backSides);
    }
    ZrTArray<ZrHLRIndexPair> shared;
    SidesBetweenSets(frontSides, backSides, shared);
    return MakeEdgesFromVertexPairs(shared, silhouettes);
}
