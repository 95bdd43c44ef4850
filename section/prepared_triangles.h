#pragma once
// What the cut of poly-brep data keeps with the data for each of its two arrays of single
// triangles: a hierarchy of boxes over the triangles, so that a plane reaches the triangles it may
// cross without reading the others. Built on the first cut and kept with the data
// (ZrAnyTessData::KeepPreparedData), which drops it whenever the data change; before each use the
// array and the pool are also checked against what was prepared (the same pool, its points not
// changed since: ZrPoolOfPoints::GetChangeCount), since a pool shared with other data can change
// without the data seeing it.
#include <cstdint>
#include <vector>

#include "zrkernel/poly_brep_data.h"
#include "zrtolm/vector3d.h"

class ZrSectionPreparedTriangles : public ZrTessPreparedData {
public:
    // Triangles per leaf, at most.
    static constexpr int kLeafSize = 8;

    // The kept hierarchy of data's triangles with normals (withNormals) or without while it
    // matches, else one built now and kept.
    static const ZrSectionPreparedTriangles& Of(const ZrPolyBrepData& data, bool withNormals);

    // A triangle the plane reaches: its number, and its corners' coordinates (three after three, as
    // the pool held them when the hierarchy was built) or null when it has no box.
    struct Reached {
        int triangle;
        const float* corners;
    };
    // Replaces reached with every triangle that TriangleStraddlesPlane counts, found in the leaves
    // whose boxes, grown by a bound on the rounding of the plane values, the plane meets; and every
    // triangle whose box could not be had (a corner outside the pool or not finite), so that the
    // cut judges or rejects it. In array order.
    void CollectReached(const ZrgVector3d& point, const ZrgVector3d& normal, std::vector<Reached>& reached) const;

private:
    // A box of float corners (exact) and, for a leaf, its triangles [first, first + count) of
    // m_leafTriangles; an inner node (count 0) has the children first and first + 1.
    struct Node {
        float min[3];
        float max[3];
        int first = 0;
        int count = 0;
    };
    template <class Triangle>
    void Build(const ZrPoolOfPoints* pool, const ZrSArray<Triangle>& triangles);
    bool Matches(const ZrPolyBrepData& data, bool withNormals) const;

    // The array and the pool as prepared.
    const void* m_triangles = nullptr;
    unsigned m_triangleCount = 0;
    const ZrPoolOfPoints* m_pool = nullptr;
    const float* m_coordinates = nullptr;
    unsigned m_coordinateCount = 0;
    std::uint64_t m_poolChangeCount = 0;

    std::vector<Node> m_nodes;  // the root first; empty when no triangle has a box
    // A triangle of a leaf: its number and a copy of its corners' coordinates.
    struct LeafTriangle {
        int triangle;
        float corners[9];
    };
    std::vector<LeafTriangle> m_leafTriangles;  // leaf after leaf
    std::vector<int> m_unboxed;  // triangles without a box, in array order
    double m_largestCoordinate = 0.0;  // of the boxed triangles' corners, in magnitude
};
