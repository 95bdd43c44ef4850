#pragma once
// Vertex pairs: the sides of triangles as ordered pairs of vertex indices, sorted and reduced to
// the sides used once (the boundary of a set of triangles) or twice (where two sets meet), then
// chained into polylines and made into edges.
#include <vector>

#include "hlr/hlr_face.h"
#include "zrtolm/arrays.h"

class ZrHLREdge;

// A side: the smaller vertex index first. Sorted by first, then second, as signed ints.
struct ZrHLRIndexPair {
    int first;
    int second;
};
inline bool operator==(const ZrHLRIndexPair& a, const ZrHLRIndexPair& b) { return a.first == b.first && a.second == b.second; }

// A chain of vertex indices from start to end (equal for a closed loop).
struct ZrHLRVertexChain {
    std::vector<int> indices;
    int start;
    int end;
};

// pair := (min(a, b), max(a, b)).
void MakeOrderedIndexPair(ZrHLRIndexPair& pair, int a, int b);
// Sorts by first index, then second, as signed ints (the order of
// ZrCollisionBrepBoxes::CompareBoxIntersect).
void SortIndexPairs(ZrTArray<ZrHLRIndexPair>& pairs);
// Keep, in order, the pairs of a sorted list that occur once / the pairs that occur two or more
// times (each once). A list of fewer than two pairs stays as it is.
void KeepPairsOccurringOnce(ZrTArray<ZrHLRIndexPair>& pairs);
void KeepPairsOccurringTwice(ZrTArray<ZrHLRIndexPair>& pairs);
// chains := the pairs (sorted) joined end to end, pass after pass, until no two chains meet.
void JoinVertexChains(const ZrTArray<ZrHLRIndexPair>& pairs, std::vector<ZrHLRVertexChain>& chains);

// edge := a new edge without faces through the chain's indices; null (0) for an empty chain.
int MakeEdgeFromChain(const ZrHLRVertexChain& chain, ZrHLREdge*& edge);
// edges := one new edge without faces per chain of the pairs (sorted), in chain order. 0, or a
// failure (edges then empty, none kept).
int MakeEdgesFromVertexPairs(const ZrTArray<ZrHLRIndexPair>& pairs, ZrTArray<ZrHLREdge*>& edges);
// edges := the boundary of the triangles (their sides of one triangle only) as new edges without
// faces. 0 or the failure of MakeEdgesFromVertexPairs.
int BoundaryEdgesFromTriangles(const ZrTArray<ZrHLRTriangle>& triangles, ZrTArray<ZrHLREdge*>& edges);
