#pragma once
// ZrStripeTessData: the tessellation of a B-rep model that model comparison works on, made by
// ZrBrepModel::Tessellate and triangulated by ZrTessellate. Poly-brep data over a pool whose
// coordinates are the surfaces' coordinates times GetScale (the model unit); per tessellated face
// (in shell order) a stripe set, one ZrStripe per edge of the face in its loops' order (outer loop
// first, a seam twice, once per side), each the edge's mesh nodes (coordinate offsets) with their
// (u, v) as floats; the face's interior mesh nodes as its seeds (a stripe of its own); the face's
// surface and orientation; and additional stripe sets, imposed polylines in the first face's
// (u, v) that ZrTessellate cuts every face along. No point is shared between faces.
#include "zrkernel/export.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/stripes.h"
#include "zrtolm/arrays.h"
#include "zrtolm/surface.h"

// The (u, v) parameters of a point on a surface.
struct ZrUVRecord {
    double u = 0.0;
    double v = 0.0;
};

class ZRKERNEL_API ZrStripeTessData : public ZrPolyBrepData {
public:
    // An empty tessellation over pool (one reference taken) whose coordinates are surface
    // coordinates times scale.
    ZrStripeTessData(ZrPoolOfPoints* pool, double scale) : ZrPolyBrepData(pool, 0.0), m_scale(scale) {}
    ZrStripeTessData(const ZrStripeTessData&) = delete;
    ZrStripeTessData& operator=(const ZrStripeTessData&) = delete;

    int GetType() const override { return kZrKindStripeTessData; }
    bool IsKindOf(int kind) const override { return kind == kZrKindStripeTessData || ZrPolyBrepData::IsKindOf(kind); }
    ZrAnyTessData* Clone() const override { return nullptr; }

    double GetScale() const { return m_scale; }
    // The chord height the faces were meshed at (pool units; 0: unknown). ZrTessellate refines
    // triangles that stray farther than it from their surface.
    double GetChordHeight() const { return m_chordHeight; }
    void SetChordHeight(double chordHeight) { m_chordHeight = chordHeight; }
    // The stripe sets of the tessellated faces (stripes and their points may be edited in place).
    virtual ZrSArray<ZrArrayOfStripes>& GetFaceStripeSets() { return m_faceStripes; }
    const ZrSArray<ZrArrayOfStripes>& GetFaceStripeSets() const { return m_faceStripes; }
    // Of stripe set i: the face's number in its B-rep data, its surface, whether the face turns
    // its surface's normal round, and its interior nodes. An index out of range throws
    // ZrStrongAssertFailed.
    int GetFaceIndex(int i) const { return m_faces[i].faceIndex; }
    const ZrgSurface* GetSurface(int i) const { return m_faces[i].surface; }
    bool IsReversed(int i) const { return m_faces[i].reversed; }
    const ZrStripe& GetSeeds(int i) const { return *m_faces[i].seeds; }

    // Appends a face: its stripe set (the stripes shared), its surface (one reference taken) and
    // seeds (copied). The stripe set's number.
    int AddFace(int faceIndex, const ZrgSurface* surface, bool reversed, const ZrArrayOfStripes& stripes, const ZrStripe& seeds);
    // Appends set to the additional stripe sets (one reference taken); its number, or -1 for null.
    int AddStripeSet(ZrArrayOfStripes* set);
    const ZrSArray<ZrPtr<ZrArrayOfStripes>>& GetAdditionalStripeSets() const { return m_additional; }

private:
    struct Face {
        int faceIndex = -1;
        ZrPtr<ZrgSurface> surface;
        bool reversed = false;
        ZrPtr<ZrStripe> seeds;
    };

    double m_scale;
    double m_chordHeight = 0.0;
    ZrSArray<ZrArrayOfStripes> m_faceStripes;
    ZrSArray<Face> m_faces;
    ZrSArray<ZrPtr<ZrArrayOfStripes>> m_additional;
};

// Triangulates every face of tessellation (a ZrStripeTessData) in its (u, v): a constrained
// Delaunay triangulation with the face's stripes and all additional stripes as constraints and its
// seeds as points; where constraints cross, a new pool point is evaluated on surface (the first
// face's; later faces on their own) and scaled, and so is the (u, v) centroid of a triangle whose
// surface point lies farther than the chord height from the triangle's plane, which is split there
// (a few rounds at most). The triangles inside the face's boundary loops
// (nesting over the boundary constraints only) replace the tessellation's triangles (normal -1),
// turned to face along the face's outward normal; a triangle whose corners are not three pool
// points is left out. pointParams (replaced) receives one (u, v) per pool point (where a point
// lies at two places, across a seam, the first; (0, 0) for points of no face); with
// *regionsFlag and regions, regions (replaced) receives per triangle the 1-based number of its
// component, components being cut apart by the additional constraints and numbered in triangle
// order. flag1 and flag2 are unused. 0; -1 with the tessellation, pointParams and regions
// unchanged for a null or foreign tessellation, a null surface (a tessellation without faces needs
// none), a boundary loop that does not close, a stripe whose offsets and parameters disagree or
// address no point, a (u, v) that is not finite, a failed surface evaluation or a failure of the
// triangulator.
ZRKERNEL_API int ZrTessellate(ZrAnyTessData* tessellation, const ZrgSurface* surface, int flag1, int flag2, ZrTArray<ZrUVRecord>& pointParams,
                              const bool* regionsFlag, ZrTArray<int>* regions);
