#pragma once
// What one face-pair search keeps between its measurements: its sides over prepared faces (when
// it has them), the placed triangles of every other face it has loaded (a face is placed once per
// search), the exact distances of the face pairs it has measured (a pair is measured once) and,
// for a pair measured in vain below a bound, where that measurement stopped. A face is known by
// the address of its source (its face record, its prepared face, or its triangle array) and its
// matrix; both stay fixed while the search runs.
#include <functional>
#include <memory>
#include <utility>
#include <unordered_map>
#include <vector>

#include "graph_distance/placed_face.h"
#include "graph_distance/placed_side.h"
#include "zrtolm/arrays.h"

class ZrMultiTessPointer;

// The exact outcome of one face-pair measurement: the best squared distance (DBL_MAX without a
// measured pair) with the indices and parameters of its triangles.
struct ZrGDPairResult {
    double squared;
    int triangleA, triangleB;
    double s, t, u, v;
};

// What a measurement over prepared faces that found no pair below its bound leaves for a later
// measurement of the same pair with a larger bound, or none: every entry it had not opened (node
// pairs and triangle pairs with their lower bounds, those beyond its reach included), the least
// pair it measured at or beyond the bound and the least upper bound it met.
struct ZrGDPairFrontier {
    struct Entry {
        double lower;
        int x, y;
        bool operator<(const Entry& o) const { return lower > o.lower; }  // least on top of a heap
    };
    double bound = -1.0;  // the bound no pair came below; negative while nothing is kept
    std::vector<Entry> entries;
    ZrGDPairResult beyond;
    double leastUpper;
};

class ZrGDMeasureCache {
public:
    struct FaceKey {
        const void* source;
        const void* matrix;
        bool operator==(const FaceKey&) const = default;
    };

    // The face of key, or null when it was not stored.
    const ZrGDPlacedFace* FindFace(const FaceKey& key) const;
    const ZrGDPlacedFace& StoreFace(const FaceKey& key, ZrGDPlacedFace&& face);
    // A hierarchy over boxes (items: their indices), made the first time; null when a box is not
    // valid.
    const ZrBoxHierarchy* BoxTree(const ZrSArray<ZrgBoundingBox>& boxes);
    // The side over prepared faces that the search set up for pointer under matrix, or null.
    ZrGDPlacedSide* PreparedSide(const ZrMultiTessPointer* pointer, const ZrMatrix* matrix);
    ZrGDPlacedSide& AddPreparedSide(const ZrMultiTessPointer* pointer, const ZrMatrix* matrix, const ZrGDPreparedFaces& prepared, double epsilon);
    // The result of the pair (a, b), or null when it was not measured.
    const ZrGDPairResult* FindPair(const FaceKey& a, const FaceKey& b) const;
    void StorePair(const FaceKey& a, const FaceKey& b, const ZrGDPairResult& result);
    // What the last measurement of the pair (a, b) that found nothing below its bound left (an
    // empty frontier when none did).
    ZrGDPairFrontier& Frontier(const FaceKey& a, const FaceKey& b) { return m_frontiers[PairKey{a, b}]; }

private:
    struct FaceHash {
        std::size_t operator()(const FaceKey& k) const { return std::hash<const void*>()(k.source) * 31 + std::hash<const void*>()(k.matrix); }
    };
    struct PairKey {
        FaceKey a, b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const { return FaceHash()(k.a) * 1000003 + FaceHash()(k.b); }
    };
    std::unordered_map<FaceKey, ZrGDPlacedFace, FaceHash> m_faces;
    std::unordered_map<PairKey, ZrGDPairResult, PairHash> m_pairs;
    std::unordered_map<PairKey, ZrGDPairFrontier, PairHash> m_frontiers;
    std::unordered_map<const void*, std::unique_ptr<ZrBoxHierarchy>> m_boxTrees;
    struct PreparedSideEntry {
        const ZrMultiTessPointer* pointer;
        const ZrMatrix* matrix;
        std::unique_ptr<ZrGDPlacedSide> side;
    };
    std::vector<PreparedSideEntry> m_preparedSides;
};
