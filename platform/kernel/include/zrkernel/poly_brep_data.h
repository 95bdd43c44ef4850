#pragma once
// ZrPolyBrepData: polygonal B-rep data over a shared ZrPoolOfPoints: eight entity arrays
// (polygonal faces, triangles, fans, strips, each with and without normals), styled triangle
// ranges, a tolerance-like value given at construction, and a face table. The face table closes a
// face at the current ends of the eight arrays (EndFace); without a table the data is one face.
// Code that walks the data visits the arrays whose GetEntityKindMask bits are set, in this order:
// 0x01 poly faces, 0x02 triangles, 0x04 fans, 0x08 strips, 0x10 poly faces without normals,
// 0x20 triangles without normals, 0x40 fans without normals, 0x80 strips without normals.
#include <cstdint>

#include "zrkernel/export.h"
#include "zrkernel/graphics.h"
#include "zrkernel/poly_brep_entities.h"
#include "zrkernel/tess_data.h"

class ZRKERNEL_API ZrPolyBrepData : public ZrTessData {
public:
    // Takes a reference to pool (null allowed) and stores value.
    explicit ZrPolyBrepData(ZrPoolOfPoints* pool = nullptr, double value = 0.0) : ZrTessData(pool), m_value(value) {}
    // Shares other's pool (one reference more) and copies the arrays, the value and the flag.
    ZrPolyBrepData(const ZrPolyBrepData& other);
    ZrPolyBrepData& operator=(const ZrPolyBrepData&) = delete;

    int GetType() const override { return kZrKindPolyBrepData; }
    bool IsKindOf(int kind) const override { return kind == kZrKindPolyBrepData || ZrTessData::IsKindOf(kind); }
    // A copy that shares the pool (the copy constructor); reference count 0.
    ZrAnyTessData* Clone() const override { return new ZrPolyBrepData(*this); }
    // A separate copy with its own copy of the pool into copy (reference count 0). Returns 0.
    int Copy(ZrPolyBrepData*& copy) const;

    // The writable entity arrays raise the change count (ZrAnyTessData::MarkChanged), as EndFace
    // and Transform do; read through a const reference to leave it.
    ZrSArray<ZrPolyFace>& GetPolyFaces() { return Changed(m_polyFaces); }
    ZrSArray<ZrTriangle>& GetTriangles() { return Changed(m_triangles); }
    ZrSArray<ZrTriangleFan>& GetFans() { return Changed(m_fans); }
    ZrSArray<ZrTriangleStripe>& GetStripes() { return Changed(m_stripes); }
    ZrSArray<ZrPolyFaceNoNormal>& GetPolyFacesNoNormal() { return Changed(m_polyFacesNoNormal); }
    ZrSArray<ZrTriangleNoNormal>& GetTrianglesNoNormal() { return Changed(m_trianglesNoNormal); }
    ZrSArray<ZrTriangleFanNoNormal>& GetFansNoNormal() { return Changed(m_fansNoNormal); }
    ZrSArray<ZrTriangleStripeNoNormal>& GetStripesNoNormal() { return Changed(m_stripesNoNormal); }
    ZrSArray<ZrPolyBrepStyledRange>& GetStyledRanges() { return m_styledRanges; }
    const ZrSArray<ZrPolyFace>& GetPolyFaces() const { return m_polyFaces; }
    const ZrSArray<ZrTriangle>& GetTriangles() const { return m_triangles; }
    const ZrSArray<ZrTriangleFan>& GetFans() const { return m_fans; }
    const ZrSArray<ZrTriangleStripe>& GetStripes() const { return m_stripes; }
    const ZrSArray<ZrPolyFaceNoNormal>& GetPolyFacesNoNormal() const { return m_polyFacesNoNormal; }
    const ZrSArray<ZrTriangleNoNormal>& GetTrianglesNoNormal() const { return m_trianglesNoNormal; }
    const ZrSArray<ZrTriangleFanNoNormal>& GetFansNoNormal() const { return m_fansNoNormal; }
    const ZrSArray<ZrTriangleStripeNoNormal>& GetStripesNoNormal() const { return m_stripesNoNormal; }
    const ZrSArray<ZrPolyBrepStyledRange>& GetStyledRanges() const { return m_styledRanges; }
    double GetValue() const { return m_value; }
    ZrGraphics& GetGraphics() { return m_graphics; }
    const ZrGraphics& GetGraphics() const { return m_graphics; }

    // Bit i set when entity array i + 1 (order above) is not empty.
    std::uint8_t GetEntityKindMask() const;

    // Closes a face at the current ends of the eight arrays; returns its face number.
    int EndFace();
    // Faces of the table, or 1 without a table.
    int GetNbFaces() const override;
    // Face face as single triangles: those with normals (poly faces, triangles, fans, strips) into
    // triangles, those without into trianglesNoNormal, in array order (both replaced). 0; -1 for a
    // face out of range.
    int GetFaceEntities(int face, ZrSArray<ZrTriangle>& triangles, ZrSArray<ZrTriangleNoNormal>& trianglesNoNormal) const;
    // Triangles of all entities.
    unsigned GetNbTriangles() const override;

    // One box per face (box of its triangles' vertices, under matrix when given) into boxes
    // (replaced). 0; -1 without a pool, or when a vertex is out of the pool or not finite.
    int ComputeFaceBoxes(ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const;
    // One box per triangle of each face in faces (in list order; a face's triangles as
    // GetFaceEntities gives them, those with normals first), under matrix when given, into boxes
    // (replaced). 0; -1 (boxes unchanged) for a face out of range or a triangle whose box
    // ZrTriangleBasedEntity::ComputeBoundingBox refuses.
    int ComputeFaceTriangleBoxes(const ZrTArray<unsigned int>& faces, ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const;
    // Union of the face boxes. 0 or -1 as ComputeFaceBoxes.
    int ComputeBoundingBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const;
    int ComputeBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const override { return ComputeBoundingBox(box, matrix); }

    // Completes the data after entities were added: entities after the last face of a table form
    // one more face. 0; -1 when an entity addresses a point outside the pool, a used coordinate is
    // not finite, or there are entities but no pool.
    int Update();
    // Maps the points through matrix; a pool shared with other data is first replaced by a copy,
    // so that the others do not move.
    void Transform(const ZrMatrix& matrix);

private:
    struct FaceEnd {
        unsigned end[8];
    };
    void GetFaceRange(int face, unsigned begin[8], unsigned end[8]) const;
    void CurrentEnds(unsigned end[8]) const;
    // An array handed out for writing: the change count is raised first.
    template <class Array>
    Array& Changed(Array& array)
    {
        MarkChanged();
        return array;
    }

    ZrSArray<ZrPolyFace> m_polyFaces;
    ZrSArray<ZrTriangle> m_triangles;
    ZrSArray<ZrTriangleFan> m_fans;
    ZrSArray<ZrTriangleStripe> m_stripes;
    ZrSArray<ZrPolyFaceNoNormal> m_polyFacesNoNormal;
    ZrSArray<ZrTriangleNoNormal> m_trianglesNoNormal;
    ZrSArray<ZrTriangleFanNoNormal> m_fansNoNormal;
    ZrSArray<ZrTriangleStripeNoNormal> m_stripesNoNormal;
    ZrSArray<ZrPolyBrepStyledRange> m_styledRanges;
    double m_value = 0.0;
    bool m_updated = false;
    ZrGraphics m_graphics;
    ZrTArray<FaceEnd> m_faceEnds;
};
