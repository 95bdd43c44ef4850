// ZrHLR: facing flags and silhouette of one face, orthographic or in perspective.
#include <cmath>

#include "hlr/silhouette.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/hlr.h"
#include "zrtolm/strong_assert.h"

namespace {

// Every vertex of triangles lies within the count floats of coordinates.
bool AddressPoints(const ZrSArray<ZrTriangle>& triangles, unsigned count)
{
    for (const ZrTriangle& t : triangles)
        for (int k = 0; k < 3; ++k) {
            const int offset = t.Point(k);
            if (offset < 0 || static_cast<unsigned long long>(offset) + 3 > count) return false;
        }
    return true;
}

ZrgVector3d VertexAt(const float* xyz, int offset) { return {xyz[offset], xyz[offset + 1], xyz[offset + 2]}; }

}  // namespace

void ZrHLR::SetOrthogonalView(const ZrgVector3d& direction)
{
    m_perspective = false;
    m_direction = direction;
}

void ZrHLR::SetPerspectiveView(const ZrMatrix& view, const ZrMatrix& projection)
{
    m_perspective = true;
    m_view = view;
    m_projection = projection;
}

int ZrHLR::CollectFaceTriangles(const ZrStoredSTessData* tess, const ZrAnySolidFaceTessData* face, ZrSArray<ZrTriangle>& triangles)
{
    if (!tess || !face) return -1;
    ZrAnyIteratorTriangle iterator(face, tess);
    int offsets[3];
    while (iterator.NextTriangleIndices(offsets) == 0) triangles.Add(ZrTriangle(offsets[0], offsets[1], offsets[2]));
    return 0;
}

int ZrHLR::ProjectHomogeneous(const ZrMatrix& projection, ZrgVector3d& point)
{
    double X[4];
    for (int c = 0; c < 4; ++c) X[c] = point.x * projection(0, c) + point.y * projection(1, c) + point.z * projection(2, c) + projection(3, c);
    if (!(X[3] > 0.0)) return -1;
    const ZrgVector3d projected(X[0] / X[3], X[1] / X[3], X[2] / X[3]);
    if (!std::isfinite(projected.x) || !std::isfinite(projected.y) || !std::isfinite(projected.z)) return -1;
    point = projected;
    return 0;
}

int ZrHLR::ComputeVisibleTriangle(const float* xyz, const ZrSArray<ZrTriangle>& triangles, ZrTArray<bool>& visible, unsigned& nVisible,
                                  unsigned& nHidden, int& kind) const
{
    visible.SetSize(triangles.GetSize());
    nVisible = nHidden = 0;
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        const ZrTriangle& t = triangles.GetData()[i];
        bool facing = true;
        if (!m_perspective) {
            const float* a = xyz + t.Point(0);
            const float* b = xyz + t.Point(1);
            const float* c = xyz + t.Point(2);
            // The differences in float, as the tessellation holds them.
            const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            const ZrgVector3d normal = Cross(ZrgVector3d(u[0], u[1], u[2]), ZrgVector3d(v[0], v[1], v[2]));
            facing = !(Dot(m_direction, normal) < 0.0);
        } else {
            ZrgVector3d p[3];
            bool projected = true;
            for (int k = 0; k < 3 && projected; ++k) {
                const ZrgVector3d model = VertexAt(xyz, t.Point(k));
                m_view.TransformPoint(model.Data(), p[k].Data());
                projected = ProjectHomogeneous(m_projection, p[k]) == 0;
            }
            // A vertex on or behind the eye leaves the facing unknown: visible.
            facing = !projected || FacesViewer(p[0], p[1], p[2], 1.0);
        }
        visible.GetData()[i] = facing;
        ++(facing ? nVisible : nHidden);
    }
    kind = nVisible > 0 && nHidden > 0 ? 2 : nVisible > 0 ? 1 : 0;
    return 0;
}

int ZrHLR::ComputeFaceSilhouette(const ZrSolidFaceTessData* faceTess, const ZrStoredSTessData* tess, const ZrAnySolidFaceTessData* face,
                                 ZrTArray<int>& out) const
{
    out.SetSize(0);
    if (!faceTess && !tess) return -1;
    ZrSArray<ZrTriangle> collected;
    const ZrSArray<ZrTriangle>* triangles = &collected;
    const float* xyz = nullptr;
    unsigned count = 0;
    if (tess) {
        if (face) CollectFaceTriangles(tess, face, collected);
        xyz = tess->GetPointCoordinates();
        count = tess->GetPointCoordinateCount();
    } else {
        const ZrPoolOfPoints* pool = faceTess->GetPool();
        if (!pool) ThrowStrongAssertFailed();
        triangles = &faceTess->GetTriangles();
        xyz = pool->GetCoordinates();
        count = pool->GetCoordinateCount();
    }
    if (!AddressPoints(*triangles, count)) ThrowStrongAssertFailed();
    ZrTArray<bool> visible;
    unsigned nVisible = 0, nHidden = 0;
    int kind = 0;
    const int result = ComputeVisibleTriangle(xyz, *triangles, visible, nVisible, nHidden, kind);
    if (result != 0 || kind != 2) return result;

    ZrTArray<ZrHLRIndexPair> visibleSides, hiddenSides, silhouette;
    visibleSides.SetCapacity(3 * nVisible);
    hiddenSides.SetCapacity(3 * nHidden);
    for (unsigned i = 0; i < triangles->GetSize(); ++i) {
        const ZrTriangle& t = triangles->GetData()[i];
        AddTriangleSides(t.Point(0), t.Point(1), t.Point(2), visible.GetData()[i] ? visibleSides : hiddenSides);
    }
    SidesBetweenSets(visibleSides, hiddenSides, silhouette);
    out.SetCapacity(2 * silhouette.GetSize());
    for (const ZrHLRIndexPair& side : silhouette) {
        out.Add(side.first);
        out.Add(side.second);
    }
    return 0;
}
