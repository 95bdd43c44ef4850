#pragma once
// ZrHLR: the visibility of one tessellated face at a time, without a hidden-line map: which of its
// triangles face the viewer, and its silhouette, the sides where a triangle facing the viewer
// meets one turned away (for shading or picking). It keeps nothing but the view: a direction
// (orthographic), or a view and a projection matrix (perspective).
#include "zrkernel/matrix.h"
#include "zrkernel/poly_brep_entities.h"
#include "zrkernel/solid_face_tess.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

class ZRMIVO_API ZrHLR {
public:
    ZrHLR() = default;
    ZrHLR(const ZrHLR& other) = default;
    ZrHLR& operator=(const ZrHLR& other) = default;
    ~ZrHLR() = default;

    // Orthographic view along direction (not normalised): a triangle (A, B, C) faces the viewer
    // when direction · ((B - A) x (C - A)) >= 0.
    void SetOrthogonalView(const ZrgVector3d& direction);
    // Perspective view: model to eye (row vectors, translation in row 3), then projection with the
    // homogeneous divide; a triangle faces the viewer when it runs counter-clockwise, or is
    // degenerate, once projected.
    void SetPerspectiveView(const ZrMatrix& view, const ZrMatrix& projection);

    // out := the face's silhouette, two vertex indices (coordinate offsets, smaller first) per side
    // where a triangle facing the viewer meets one turned away, sorted; empty when all or none face
    // the viewer. The triangles are those of record face of tess (none for a null face), or without
    // tess those of faceTess with the coordinates of its pool. 0; -1 when both tessellations are
    // null. A faceTess without pool, or a triangle that addresses no point of the coordinates,
    // throws ZrStrongAssertFailed.
    int ComputeFaceSilhouette(const ZrSolidFaceTessData* faceTess, const ZrStoredSTessData* tess, const ZrAnySolidFaceTessData* face,
                              ZrTArray<int>& out) const;

    // Appends the triangles of record face of tess (point offsets in order, normal offsets -1).
    // 0; -1 when either is null.
    static int CollectFaceTriangles(const ZrStoredSTessData* tess, const ZrAnySolidFaceTessData* face, ZrSArray<ZrTriangle>& triangles);
    // point := (X0, X1, X2) / X3, where Xc = x·m0c + y·m1c + z·m2c + m3c. 0; -1 (point untouched)
    // when X3 <= 0 (the point lies on or behind the eye) or the result is not finite.
    static int ProjectHomogeneous(const ZrMatrix& projection, ZrgVector3d& point);

protected:
    // visible := one flag per triangle (vertices at their offsets into xyz, which the caller has
    // checked); nVisible, nHidden := the two counts; kind := 0 none visible, 1 all, 2 both. A
    // triangle whose facing cannot be read (degenerate, a vertex that cannot be projected, NaN)
    // is visible. Always 0.
    int ComputeVisibleTriangle(const float* xyz, const ZrSArray<ZrTriangle>& triangles, ZrTArray<bool>& visible, unsigned& nVisible,
                               unsigned& nHidden, int& kind) const;

private:
    bool m_perspective = false;
    ZrgVector3d m_direction;
    ZrMatrix m_view;
    ZrMatrix m_projection;
};
