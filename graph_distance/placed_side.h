#pragma once
// One side of a face-pair search over prepared faces: the prepared data, the side's matrix and what
// the search has placed of it so far. A face is placed when the search first reaches it: its
// vertices in doubles, as PlaceVertex places them, and so its exact box. Its triangle boxes (with
// the exact boxes of its hierarchy's nodes), the oriented boxes of its nodes and what a
// measurement needs of a triangle are placed when a walk first asks for them. A side without a
// matrix places nothing: it reads the vertices and boxes kept with the prepared faces. Nothing here
// outlives the search.
#include <cstdint>
#include <memory>
#include <vector>

#include "graph_distance/oriented_box.h"
#include "graph_distance/prepared_faces.h"

class ZrGDPlacedSide {
public:
    // What a measurement needs of a placed triangle: its corners, the edges e0 = v1 - v0,
    // e1 = v2 - v0, whether it is skipped (degenerate as IsDegenerateTriangle tests it, or not
    // finite) and, for a well-shaped triangle, a frame (unit edge direction, the in-plane normal to
    // it, the unit normal) with the extents of its corners along those axes, less what rounding may
    // take off a projection (slack).
    struct Triangle {
        const double* v[3];
        double e0[3];
        double e1[3];
        bool skipped;
        bool hasFrame;
        double axes[3][3];
        double low[3], high[3];
        double slack;
    };

    ZrGDPlacedSide(const ZrGDPreparedFaces& prepared, const ZrMatrix* matrix, double epsilon);

    const ZrGDPreparedFaces& Prepared() const { return m_prepared; }
    const ZrMatrix* Matrix() const { return m_matrix; }

    // A box holding the placed content of a node of the hierarchy of the faces, and the
    // axis-aligned box that holds it; each placed once per search.
    const ZrGDOrientedBox& FacesNodeBox(int node);
    const ZrgBoundingBox& FacesNodeHull(int node);
    // The same (oriented) for a node of face's hierarchy.
    const ZrGDOrientedBox& NodeBox(int face, int node) { return Parts(face).NodeBox(node); }
    // The box of face's placed vertices: the box the kernel's face boxes give it.
    const ZrgBoundingBox& FaceBox(int face);
    // The box of triangle number of face (the kernel's sub-box of it), and the exact box of the
    // triangle boxes under a node of face's hierarchy.
    const ZrgBoundingBox& TriangleBox(int face, int number) { return TriangleBoxes(face)[number]; }
    const ZrgBoundingBox& NodeTriangleBoxes(int face, int node) { return NodeTriangleBoxesOf(face)[node - m_prepared.GetFace(face).root]; }
    // The same for all of face at once: its triangle boxes by triangle number, and the boxes of its
    // hierarchy's nodes from its root on (null for a face without triangles).
    const ZrgBoundingBox* TriangleBoxes(int face);
    const ZrgBoundingBox* NodeTriangleBoxesOf(int face);
    // Triangle number of face, as a measurement takes it.
    const Triangle& MeasuredTriangle(int face, int number) { return Parts(face).MeasuredTriangle(number); }

private:
    struct PlacedFace;

public:
    // One face's node boxes and measured triangles, found once for a walk that asks for many.
    class FaceParts {
    public:
        const ZrGDOrientedBox& NodeBox(int node);
        const Triangle& MeasuredTriangle(int number);

    private:
        friend class ZrGDPlacedSide;
        FaceParts(ZrGDPlacedSide& side, int face, PlacedFace& placed) : m_side(side), m_face(face), m_placed(placed) {}
        ZrGDPlacedSide& m_side;
        int m_face;
        PlacedFace& m_placed;
    };
    FaceParts Parts(int face) { return FaceParts(*this, face, Face(face)); }

private:
    struct PlacedNode {
        ZrGDOrientedBox box;
        ZrgBoundingBox hull;
    };
    struct PlacedFace {
        const double* vertices = nullptr;   // three per vertex of the face: placedVertices, or the prepared ones without a matrix
        std::vector<double> placedVertices;
        ZrgBoundingBox box;                 // of placedVertices (without a matrix the prepared face's box serves)
        std::vector<ZrgBoundingBox> triangleBoxes;  // by triangle number, all or none
        std::vector<ZrgBoundingBox> nodeBoxes;      // by node (from the face's root), with the triangle boxes
        std::vector<int> triangleSlots;  // per triangle number: its place in triangles, -1 until measured
        std::vector<Triangle> triangles;  // in the order measured: only the pages of those a walk reaches are touched
        std::vector<int> nodeSlots;  // per node: its place in nodes, -1 until placed
        std::vector<ZrGDOrientedBox> nodes;
    };
    PlacedFace& Face(int face);
    PlacedFace& FaceWithBoxes(int face);
    const PlacedNode& FacesNode(int node);
    void Measure(int face, int number, const PlacedFace& placed, Triangle& t) const;

    const ZrGDPreparedFaces& m_prepared;
    const ZrMatrix* m_matrix;
    ZrGDBoxPlacement m_placement;
    double m_epsilon;
    std::vector<std::unique_ptr<PlacedFace>> m_faces;
    // The nodes of the hierarchy of the faces, from the first one up (they follow the faces' own).
    int m_firstFacesNode;
    std::vector<int> m_facesNodeSlots;  // per node: its place in m_facesNodes, -1 until placed
    std::vector<PlacedNode> m_facesNodes;
};
