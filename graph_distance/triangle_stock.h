#pragma once
// ZrTriStock: the faces of one side of a distance-band search in one numbering: one or several
// multi-tessellation pointers, each under its own matrix, their faces numbered on from pointer to
// pointer (a null pointer adds none). The face boxes and their union are computed once, on
// construction; sub-boxes come on demand (one box per triangle, ComputeFaceSubBoxes) or from a
// merge into one poly-brep (triangle_stock_merge.cpp). The stock never owns the callers'
// tessellations, pointers or matrices.
#include "graph_distance/common_boxes.h"
#include "zrkernel/poly_brep_data.h"

// A new record (allocated with new, owned by the caller) with the box of every triangle of a face
// of an array of tessellations, over the array's pool, under matrix and grown by margin on all six
// sides, in triangle order; a triangle whose box cannot be computed keeps the empty box.
void BuildFaceEntityBoxes(const ZrSArray<ZrTriangle>& triangles, const ZrPtr<ZrPoolOfPoints>& pool, const ZrMatrix* matrix, double margin,
                          sFACETRIANGLESBOXES*& out);

class ZrTriStock : public ZrCommonBoxes {
public:
    // A whole group: pointers[i] under matrices[i] (the matrix array must be at least as long:
    // ZrStrongAssertFailed). A pointer whose face boxes fail or are empty adds no face.
    ZrTriStock(const ZrSArray<const ZrMultiTessPointer*>& pointers, const ZrSArray<ZrMatrix*>& matrices, double margin);
    // One array of tessellations, wrapped in a ZrOneTessPointer that the stock owns.
    ZrTriStock(const ZrArrayOfTessData* tessellations, ZrMatrix* matrix, double margin);
    // One pointer (null allowed: no faces).
    ZrTriStock(const ZrMultiTessPointer* pointer, ZrMatrix* matrix, double margin);
    ~ZrTriStock() override;
    ZrTriStock(const ZrTriStock&) = delete;
    ZrTriStock& operator=(const ZrTriStock&) = delete;

    const ZrSArray<const ZrMultiTessPointer*>& GetPointers() const { return m_pointers; }
    const ZrSArray<ZrMatrix*>& GetMatrices() const { return m_matrices; }
    double GetMargin() const { return m_margin; }

    // Ranges and sub-boxes from the triangle boxes of every face, appended to those present. Every
    // pointer must be non-null, and each must list a record per face (ZrStrongAssertFailed
    // otherwise: only tessellation pointers do).
    void ComputeFaceSubBoxes();
    // A new counted reference to the merged poly-brep (null before a merge).
    ZrPtr<ZrPolyBrepData> GetPolyBrepData() const { return m_merged; }

    // Every pointer's triangles, points placed by the pointer's matrix, in one poly-brep over a
    // pool with normals, welded at the margin; sub-box i := the box of merged triangle i grown by
    // the margin (all zero when it cannot be computed); range k := the run of stock face k's
    // triangles (empty for a face the merge cannot take). Without force, a stock merged before
    // stays as it is. 0, or -1 (nothing merged) when a source has a triangle without a normal, a
    // tessellation pointer holds no stored surface tessellation or the weld fails.
    int MergeToPolyBrepData(bool force);
    // The same for a stock made on one array of tessellations: its used points and normals welded
    // in the array's frame, triangles that the weld collapses dropped (their face's range is
    // shorter), the poly-brep placed by the matrix at the end. -1 (nothing merged) for an array
    // without a pool with normals, a triangle without a normal or a failed weld.
    int MergeTessToPolyBrepData();

private:
    void InitSingle(const ZrMultiTessPointer* pointer, ZrMatrix* matrix, double margin);
    // Merged null, sub-boxes and ranges freed.
    void ResetMerge();

    ZrSArray<const ZrMultiTessPointer*> m_pointers;
    ZrSArray<ZrMatrix*> m_matrices;
    double m_margin = 0.0;
    ZrPtr<ZrPolyBrepData> m_merged;
    ZrMultiTessPointer* m_ownedPointer = nullptr;
    // Per pointer, one past the number of its last face: pointer i's faces are [m_faceEnds[i - 1],
    // m_faceEnds[i]), those of the face boxes it gave.
    ZrTArray<int> m_faceEnds;
};
