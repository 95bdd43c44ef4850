#pragma once
// ZrHLRFace: one face of a surface tessellation in a hidden-line map, the only element that hides
// others. It owns its triangles (vertex-index triples, coordinate offsets as for curves), shares
// its boundary edges with the neighbouring faces of the same tessellation and, once split at its
// silhouette, holds the silhouette curves too.
//
// face.cpp: life cycle, triangles, projection and classification; face_edges.cpp: boundary edges
// from wires or from triangles; face_hides_point.cpp: whether the face hides a point, quadrant
// lists; face_silhouette_split.cpp: SplitAtSilhouette, ReassignEdgePieces; face_crossings.cpp:
// SplitAgainst with faces and wires.
#include <cstdint>

#include "hlr/hlr_element.h"
#include "zrkernel/matrix.h"
#include "zrkernel/tess_data.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

class ZrHLRCurve;
class ZrHLREdge;
class ZrHLRFreeCurve;
class ZrHLRInput;

// The view-plane box of a projected triangle: a ray towards the viewer outside it (by more than a
// point's tolerance of lying on the triangle) meets the triangle nowhere.
struct ZrHLRTriangleBox {
    double xMin, yMin, xMax, yMax;
};

// A triangle of a face: three vertex indices (coordinate offsets).
struct ZrHLRTriangle {
    int v[3];
};

// Answers of HidesPoint.
inline constexpr std::uint8_t kZrHLRPointHidden = 2;
inline constexpr std::uint8_t kZrHLRPointNotHidden = 4;

class ZrHLRFace : public ZrHLRElement {
public:
    // A face of input's tessellation (input may be null: a face of no tessellation).
    ZrHLRFace(ZrHLRInput* input, int faceIndex) : m_input(input), m_faceIndex(faceIndex) {}
    // Lets go of the edges (an edge goes with its last face). Facing the viewer it deletes the
    // silhouettes (and takes them from the back part's list); as a back part it clears itself from
    // them, so that no silhouette names a face that is gone.
    ~ZrHLRFace() override;

    int GetType() const override { return kZrHLRTypeFace; }
    bool IsKindOf(int code) const override { return code == kZrHLRTypeFace || ZrHLRElement::IsKindOf(code); }
    const ZrgBoundingBox* GetProjectedBox() const override { return &m_box; }
    bool IsOccluder() const override { return true; }
    bool IsCulled() const override;
    std::int16_t GetOrientation() const override { return m_state; }
    int SplitAtSilhouette(const ZrHLRMap& map, ZrHLRElement*& newPart) override;
    int ComputePseudo2D(const ZrHLRView& view) override;
    int SplitAgainst(ZrHLRElement* other) override;
    int Classify(const ZrHLRMap& map, ZrMapPtrToPtr& visited) override;
    int GetId() const override;

    ZrHLRInput* GetInput() const { return m_input; }
    int GetFaceIndex() const { return m_faceIndex; }
    // The input's map and tessellation, or null.
    const ZrHLRMap* GetMap() const;
    const ZrAnyTessData* GetTessellation() const;
    // The input's placement matrix, or null (identity).
    const ZrMatrix* GetMatrix() const;
    // curves := the boundary edges, then the silhouettes.
    void GetCurves(ZrTArray<ZrHLRCurve*>& curves) const;

    ZrTArray<ZrHLRTriangle>& Triangles() { return m_triangles; }
    const ZrTArray<ZrHLRTriangle>& Triangles() const { return m_triangles; }
    const ZrTArray<ZrHLRTriangle>& QuadrantList(int quadrant) const { return m_quadrants[quadrant]; }
    ZrTArray<ZrHLREdge*>& Edges() { return m_edges; }
    const ZrTArray<ZrHLREdge*>& Edges() const { return m_edges; }
    ZrTArray<ZrHLREdge*>& Silhouettes() { return m_silhouettes; }
    const ZrTArray<ZrHLREdge*>& Silhouettes() const { return m_silhouettes; }
    void SetState(std::int16_t state) { m_state = state; }
    // Puts pieces in place of oldEdge in the edge list: the first entry naming oldEdge takes the
    // first piece (oldEdge lets go of this face), the others are appended. Without such an entry
    // nothing changes. Always 0.
    int ReassignEdgePieces(ZrHLREdge* oldEdge, const ZrTArray<ZrHLREdge*>& pieces);

    bool AreTrianglesLoaded() const { return (m_flags & kTrianglesLoaded) != 0; }
    void MarkTrianglesLoaded() { m_flags |= kTrianglesLoaded; }
    bool UsesQuadrantLists() const { return (m_flags & kQuadrantListsInUse) != 0; }

    // Appends the triangles of the face's record. 0; -1 without tessellation or face record.
    int LoadTriangles();
    // The boundary edges from the tessellation's wire records (edges from triangles when it has
    // no wire structure); a record whose key the edge map holds joins the edge made for it. 0;
    // -1 without tessellation or face record.
    int BuildEdgesFromWires(ZrMapPtrToPtr* edgeMap);
    // The boundary edges from the triangles (sides of one triangle only, chained). 0 or a failure
    // (no edge kept then).
    int BuildEdgesFromTriangles();
    // box := the projected box of every triangle vertex. 0; -1 without point coordinates or for a
    // vertex that cannot be projected.
    int ComputeProjectedBox(const ZrHLRView& view);
    // Sorts a face of 20 triangles or more into the quadrant lists around its box centre, when
    // that costs fewer than 2n + 1 list entries, and keeps the view-plane box of every entry of
    // the list in use. 0; -1 without tessellation or for a vertex that cannot be projected (a
    // smaller face then keeps no boxes).
    int BuildQuadrantLists(const ZrHLRView& view);
    // The crossings of this face's curves (edges, then silhouettes) with other's: each curve is
    // split where it lies behind, and its new pieces hidden by the other face are marked hidden.
    // 0 (also when the boxes are apart in the view plane); -1 for a null face or a curve not
    // projected.
    int SplitAgainstFace(ZrHLRFace* other);
    // The crossings of this face's curves with wire: the wire is split where it lies behind them
    // and its new pieces hidden by this face are marked hidden; the face's curves are left whole.
    // 0; -1 for a null wire.
    int SplitAgainstFreeCurve(ZrHLRFreeCurve* wire);
    // code := 2 when the face lies in front of point (view space) on the ray towards the viewer,
    // else 4. Always 0.
    int HidesPoint(const ZrgVector3d& point, std::uint8_t& code) const;

    // Quadrant 0..3 of (x, y) around the centre (cx, cy).
    static int Quadrant(double x, double y, double cx, double cy);
    // Faces of fewer triangles build no quadrant lists: they scan all their triangles.
    static constexpr unsigned kQuadrantMinTriangles = 20;

private:
    static constexpr std::uint8_t kTrianglesLoaded = 1;
    static constexpr std::uint8_t kQuadrantPassDone = 4;
    static constexpr std::uint8_t kQuadrantListsInUse = 8;

    std::uint8_t m_flags = 0;
    ZrHLRInput* m_input;
    int m_faceIndex;
    ZrTArray<ZrHLRTriangle> m_triangles;
    ZrTArray<ZrHLRTriangle> m_quadrants[4];
    // The view-plane boxes of the triangles and of the quadrant lists, entry by entry, made by
    // BuildQuadrantLists (empty before).
    ZrTArray<ZrHLRTriangleBox> m_triangleBoxes;
    ZrTArray<ZrHLRTriangleBox> m_quadrantBoxes[4];
    ZrTArray<ZrHLREdge*> m_edges;
    ZrTArray<ZrHLREdge*> m_silhouettes;
    // 1 facing the viewer, 0 facing away, 2 while being split.
    std::int16_t m_state = 1;
    ZrgBoundingBox m_box;
};

// code := 2 (inside), 16 (at a vertex) or 32 (on a side) when the ray from point along direction
// meets the triangle towards the viewer, 8 when point lies on the triangle itself, else 4. The
// triangle's vertices come from tessellation, placed by matrix when given and projected by view;
// eps is the tolerance (a view-space length) of lying on it.
void PointTriangleHiddenCode(const ZrgVector3d& point, const ZrgVector3d& direction, const ZrHLRTriangle& triangle, const ZrAnyTessData* tessellation,
                             const ZrMatrix* matrix, const ZrHLRView& view, double eps, std::uint8_t& code);
