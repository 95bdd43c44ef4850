// ZrTriStock: the triangles of a face kept with their sub-boxes.
#include "graph_distance/triangle_stock.h"

#include "graph_distance/face_record_lists.h"

ZrTriStock::ZrTriStock(const ZrSArray<const ZrMultiTessPointer*>& pointers, const ZrSArray<ZrMatrix*>& matrices, double margin)
{
    m_pointers.Append(pointers);
    m_matrices.Append(matrices);
    m_margin = margin;
    ZrSArray<ZrgBoundingBox> scratch;
    for (unsigned i = 0; i < m_pointers.GetSize(); ++i) {
        const ZrMultiTessPointer* pointer = m_pointers[static_cast<int>(i)];
        ZrMatrix* matrix = m_matrices[static_cast<int>(i)];
        if (pointer) {
            scratch.SetSize(0);
            if (pointer->GetFaceBoxes(scratch, matrix, nullptr) == 0) m_faceBoxes.Append(scratch);
        }
        m_faceEnds.Add(static_cast<int>(m_faceBoxes.GetSize()));
    }
    ComputeGlobalBox();
}

ZrTriStock::ZrTriStock(const ZrArrayOfTessData* tessellations, ZrMatrix* matrix, double margin)
{
    // A null array still gets its wrapper, whose face boxes then fail and leave none.
    m_ownedPointer = new ZrOneTessPointer(tessellations);
    InitSingle(m_ownedPointer, matrix, margin);
}

ZrTriStock::ZrTriStock(const ZrMultiTessPointer* pointer, ZrMatrix* matrix, double margin) { InitSingle(pointer, matrix, margin); }

void ZrTriStock::InitSingle(const ZrMultiTessPointer* pointer, ZrMatrix* matrix, double margin)
{
    m_pointers.Add(pointer);
    m_matrices.Add(matrix);
    m_margin = margin;
    if (pointer) pointer->GetFaceBoxes(m_faceBoxes, matrix, &m_globalBox);
    m_faceEnds.Add(static_cast<int>(m_faceBoxes.GetSize()));
}

ZrTriStock::~ZrTriStock() { delete m_ownedPointer; }

void ZrTriStock::ComputeFaceSubBoxes()
{
    int total = 0;
    for (const ZrMultiTessPointer* pointer : m_pointers) {
        if (!pointer) ThrowStrongAssertFailed();
        int points, normals, faces, triangles;
        pointer->GetSizes(points, normals, faces, triangles);
        total += faces;
    }
    m_ranges.SetSize(static_cast<unsigned>(2 * total));

    struct Store {
        ZrFaceBoxRecords records;
        ~Store() { DeleteFaceRecords(records); }
    } store;
    ZrTArray<int> faceList;
    int k = 0;
    for (unsigned i = 0; i < m_pointers.GetSize(); ++i) {
        const ZrMultiTessPointer* pointer = m_pointers[static_cast<int>(i)];
        int points, normals, faces, triangles;
        pointer->GetSizes(points, normals, faces, triangles);
        faceList.SetSize(static_cast<unsigned>(faces));
        for (int f = 0; f < faces; ++f) faceList[f] = f;
        ZrFaceBoxRecords records;
        pointer->GetFaceTriangleBoxLists(faceList, m_matrices[static_cast<int>(i)], 0.0, records, store.records, nullptr);
        for (int f = 0; f < faces; ++f, ++k) {
            const sFACETRIANGLESBOXES* record = records[f];
            m_ranges[2 * k] = static_cast<int>(m_subBoxes.GetSize());
            m_ranges[2 * k + 1] = static_cast<int>(record->boxes.GetSize());
            m_subBoxes.Append(record->boxes);
        }
    }
}
