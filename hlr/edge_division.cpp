#include <cstdio>
// The division of a boundary edge between the front and the back part of a split face. An edge
// made by a neighbouring face runs through that face's vertices, so its sides are matched by the
// places of their ends when their indices are not found.
#include <cstdlib>

#include "hlr/hlr_edge.h"
#include "hlr/silhouette.h"
#include "zrmivo/collision_boxes.h"

namespace {

// Two vertices at squared distance below this (a squared model length) lie at one place.
constexpr double kSamePlaceSquaredDistance = 1e-10;

// The vertex at offset of tessellation's coordinates; false when it addresses no point.
bool ReadVertex(const ZrAnyTessData* tessellation, int offset, double p[3])
{
    const float* coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
    if (!coordinates || offset < 0 || static_cast<unsigned long long>(offset) + 3 > tessellation->GetPointCoordinateCount()) return false;
    for (int k = 0; k < 3; ++k) p[k] = coordinates[offset + k];
    return true;
}

// Whether the vertices at offsets a and b lie at one place (a vertex that cannot be read lies
// nowhere).
bool SamePlace(const ZrAnyTessData* tessellation, int a, int b)
{
    double p[3], q[3];
    if (!ReadVertex(tessellation, a, p) || !ReadVertex(tessellation, b, q)) return false;
    const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
    return dx * dx + dy * dy + dz * dz < kSamePlaceSquaredDistance;
}

bool ContainsSide(const ZrTArray<ZrHLRIndexPair>& sides, const ZrHLRIndexPair& side)
{
    return sides.GetSize() > 0 &&
           std::bsearch(&side, sides.GetData(), sides.GetSize(), sizeof(ZrHLRIndexPair), ZrCollisionBrepBoxes::CompareBoxIntersect) != nullptr;
}

enum class SideOf { Front, Back, Neither };

// The set a segment's side belongs to, by the first rule that holds: its indices on the front
// boundary, on the back boundary; a coincident side on the front, on the back; its ends near one
// boundary only.
SideOf AssignSide(const ZrAnyTessData* tessellation, const ZrHLRIndexPair& side, const ZrTArray<ZrHLRIndexPair>& backSides,
                  const ZrTArray<ZrHLRIndexPair>& frontSides)
{
    if (ContainsSide(frontSides, side)) return SideOf::Front;
    if (ContainsSide(backSides, side)) return SideOf::Back;
    ZrHLRIndexPair match;
    if (FindCoincidentSide(tessellation, side, frontSides, match)) return SideOf::Front;
    if (FindCoincidentSide(tessellation, side, backSides, match)) return SideOf::Back;
    const bool nearFront = SideNearSideList(tessellation, side, frontSides);
    const bool nearBack = SideNearSideList(tessellation, side, backSides);
    if (nearFront != nearBack) return nearFront ? SideOf::Front : SideOf::Back;
    return SideOf::Neither;
}

}  // namespace

bool FindCoincidentSide(const ZrAnyTessData* tessellation, const ZrHLRIndexPair& side, const ZrTArray<ZrHLRIndexPair>& sides, ZrHLRIndexPair& match)
{
    const int a = side.first, b = side.second;
    // A side that shares one vertex: its other end at the place of side's other end.
    for (const ZrHLRIndexPair& s : sides) {
        const int c = s.first, d = s.second;
        bool coincident = false;
        if (a == c) coincident = SamePlace(tessellation, b, d);
        else if (b == d) coincident = SamePlace(tessellation, a, c);
        else if (b == c) coincident = SamePlace(tessellation, a, d);
        else if (a == d) coincident = SamePlace(tessellation, b, c);
        if (coincident) {
            match = s;
            return true;
        }
    }
    // Otherwise both ends at the places of side's.
    for (const ZrHLRIndexPair& s : sides) {
        const int c = s.first, d = s.second;
        if ((SamePlace(tessellation, a, c) && SamePlace(tessellation, b, d)) || (SamePlace(tessellation, a, d) && SamePlace(tessellation, b, c))) {
            match = s;
            return true;
        }
    }
    return false;
}

bool SideNearSideList(const ZrAnyTessData* tessellation, const ZrHLRIndexPair& side, const ZrTArray<ZrHLRIndexPair>& sides)
{
    bool nearA = false, nearB = false;
    for (const ZrHLRIndexPair& s : sides) {
        nearA = nearA || SamePlace(tessellation, side.first, s.first) || SamePlace(tessellation, side.first, s.second);
        nearB = nearB || SamePlace(tessellation, side.second, s.first) || SamePlace(tessellation, side.second, s.second);
        if (nearA && nearB) return true;
    }
    return false;
}

int SplitEdgesAtSilhouette(ZrHLREdge* edge, const ZrAnyTessData* tessellation, const ZrTArray<ZrHLRIndexPair>& backSides,
                           const ZrTArray<ZrHLRIndexPair>& frontSides, ZrTArray<ZrHLREdge*>& backPieces, ZrTArray<ZrHLREdge*>& frontPieces,
                           ZrTArray<ZrHLRIndexPair>& backPairs, ZrTArray<ZrHLRIndexPair>& frontPairs)
{
    const ZrTArray<int>& indices = edge->GetIndices();
    if (indices.GetSize() < 2) return -1;
    backPairs.SetSize(0);
    frontPairs.SetSize(0);
    for (unsigned k = 0; k + 1 < indices.GetSize(); ++k) {
        const int a = indices.GetData()[k], b = indices.GetData()[k + 1];
        if (a == b) continue;
        ZrHLRIndexPair side;
        MakeOrderedIndexPair(side, a, b);
        switch (AssignSide(tessellation, side, backSides, frontSides)) {
        case SideOf::Front: frontPairs.Add(side); break;
        case SideOf::Back: backPairs.Add(side); break;
        case SideOf::Neither: if (getenv("DIAG4")) fprintf(stderr, "NEITHER side %d %d edge %p n=%u k=%u front %u back %u\n", side.first, side.second, (void*)edge, indices.GetSize(), k, frontSides.GetSize(), backSides.GetSize()); break;
        }
    }
    backPieces.SetSize(0);
    frontPieces.SetSize(0);
    if (frontPairs.GetSize() == 0) {
        backPieces.Add(edge);
        return 0;
    }
    if (backPairs.GetSize() == 0) {
        frontPieces.Add(edge);
        return 0;
    }
    SortIndexPairs(frontPairs);
    SortIndexPairs(backPairs);
    int result = MakeEdgesFromVertexPairs(frontPairs, frontPieces);
    if (result != 0) return result;
    result = MakeEdgesFromVertexPairs(backPairs, backPieces);
    if (result != 0) {
        for (ZrHLREdge* piece : frontPieces) delete piece;
        frontPieces.SetSize(0);
    }
    return result;
}
