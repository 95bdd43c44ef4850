#pragma once
// What the face-pair searches keep with a stored surface tessellation, in its own frame: per face
// its triangles (by triangle number), the coordinate offsets of its vertices, its box and a
// hierarchy of oriented boxes over its triangles; over all faces, a hierarchy of oriented boxes
// whose leaves are the faces. Built on first use and kept with the tessellation
// (ZrAnyTessData::KeepPreparedData), which drops it whenever it changes; before each use the arrays
// and face records are checked against what was prepared, so that a record rewritten in place is
// prepared again instead of answered for its old triangles.
#include <cstdint>
#include <vector>

#include "graph_distance/oriented_box.h"
#include "zrkernel/tess_data.h"

class ZrAnySolidFaceTessData;

class ZrGDPreparedFaces : public ZrTessPreparedData {
public:
    // Triangles per leaf of a face's hierarchy, at most.
    static constexpr int kLeafTriangles = 2;

    // A node: two children (children, children + 1) unless it is a leaf (children < 0), and its
    // range [first, first + count) of TriangleAt (a face's hierarchy) or FaceAt (the hierarchy of
    // the faces, whose leaves hold one face each and the box of its root). Its box is kept apart
    // (NodeBox): the walks that only follow the links stay within a few cache lines per face.
    struct Node {
        int children = -1;
        int first = 0;
        int count = 0;
    };
    // The corners of a triangle as indices into its face's vertices.
    struct Triangle {
        int corners[3];
    };
    struct Face {
        std::uint32_t firstIndex = 0;  // the record as prepared
        int recordTriangles = 0;
        int firstTriangle = 0;  // its triangles in m_triangles, by triangle number
        int firstVertex = 0, vertexCount = 0;
        int root = -1;  // its hierarchy, nodes [root, root + nodeCount); -1 without triangles
        int nodeCount = 0;
        int leaf = -1;  // its leaf in the hierarchy of the faces; -1 without triangles
        ZrgBoundingBox box;  // of its vertices as stored (empty without triangles)
    };

    // The kept data of tessellation while it matches, else prepared now and kept; null when the
    // tessellation has no face records.
    static const ZrGDPreparedFaces* Of(const ZrAnyTessData& tessellation);

    // Every triangle of every face addresses the arrays and has finite corners: only then do the
    // hierarchies and boxes stand for all of the tessellation's triangles.
    bool IsWhole() const { return m_whole; }
    int FaceCount() const { return static_cast<int>(m_faces.size()); }
    const Face& GetFace(int face) const { return m_faces[static_cast<std::size_t>(face)]; }
    int TriangleCount(int face) const { return GetFace(face).recordTriangles; }
    const Triangle& GetTriangle(int face, int number) const { return m_triangles[static_cast<std::size_t>(GetFace(face).firstTriangle + number)]; }
    // The coordinates of vertex of face (an index into the face's vertices).
    const float* Vertex(int face, int vertex) const { return m_coordinates + m_vertexOffsets[static_cast<std::size_t>(GetFace(face).firstVertex + vertex)]; }
    const Node& GetNode(int node) const { return m_nodes[static_cast<std::size_t>(node)]; }
    const ZrGDOrientedBox& NodeBox(int node) const { return m_nodeOrientedBoxes[static_cast<std::size_t>(node)]; }
    // Every face's hierarchy comes first, then the hierarchy of the faces from its root on.
    std::size_t NodeCount() const { return m_nodes.size(); }
    // The triangle number (within its face) at position of a face's leaf range.
    int TriangleAt(int position) const { return m_triangleOrder[static_cast<std::size_t>(position)]; }
    // The face at position of a leaf range of the hierarchy of the faces.
    int FaceAt(int position) const { return m_faceOrder[static_cast<std::size_t>(position)]; }
    // The root of the hierarchy of the faces; -1 when no face has a triangle.
    int FacesRoot() const { return m_facesRoot; }

    // What a side without a matrix measures and bounds with, kept for a whole tessellation: the
    // vertices of face widened to doubles (three per vertex), its triangle boxes by triangle number,
    // and the exact box of the triangle boxes under a node of a face's hierarchy.
    const double* WidenedVertices(int face) const { return &m_widened[3 * static_cast<std::size_t>(GetFace(face).firstVertex)]; }
    const ZrgBoundingBox& TriangleBox(int face, int number) const
    {
        return m_triangleBoxes[static_cast<std::size_t>(GetFace(face).firstTriangle + number)];
    }
    const ZrgBoundingBox& NodeTriangleBoxes(int node) const { return m_nodeBoxes[static_cast<std::size_t>(node)]; }
    // The boxes of face's triangles with their corners at vertices (three doubles per vertex of the
    // face), by triangle number, and the exact box of those under each node of the face's
    // hierarchy, from its root on (corner after corner, a bound moving only when strictly passed,
    // so that the boxes are the kernel's to their signed zeros; corners that are not finite are left out).
    void BoxTriangles(int face, const double* vertices, ZrgBoundingBox* triangleBoxes, ZrgBoundingBox* nodeBoxes) const;

private:
    // Items [begin, end) of a hierarchy under construction, to become node.
    struct Range {
        int node, begin, end;
    };
    bool Matches(const ZrAnyTessData& tessellation) const;
    void Build(const ZrAnySolidFaceTessData* records, int count);
    void PrepareFace(int number, const ZrAnySolidFaceTessData& record, std::vector<int>& vertexOf);
    void BuildFacesHierarchy();
    void BoxAllFaces();
    // A new node (with its box still to fit); its number.
    int AddNode();
    // Gives the node of range two new children, [begin, middle) and [middle, end), still to build.
    void SplitNode(const Range& range, int middle, std::vector<Range>& pending);

    // The arrays as prepared.
    const float* m_coordinates = nullptr;
    unsigned m_coordinateCount = 0;
    const ZrTessPointPool* m_pool = nullptr;
    const int* m_indices = nullptr;
    unsigned m_indexCount = 0;

    bool m_whole = true;
    std::vector<Face> m_faces;
    std::vector<Triangle> m_triangles;
    std::vector<int> m_vertexOffsets;
    std::vector<Node> m_nodes;
    std::vector<ZrGDOrientedBox> m_nodeOrientedBoxes;  // by node
    std::vector<int> m_triangleOrder;
    std::vector<int> m_faceOrder;
    int m_facesRoot = -1;
    std::vector<double> m_widened;
    std::vector<ZrgBoundingBox> m_triangleBoxes;
    std::vector<ZrgBoundingBox> m_nodeBoxes;
};
