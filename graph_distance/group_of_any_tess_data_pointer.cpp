// ZrGroupOfAnyTessDataPointer: several tessellation pointers seen as one object.
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/multi_tess_pointer.h"

ZrGroupOfAnyTessDataPointer::ZrGroupOfAnyTessDataPointer(const ZrSArray<const ZrAnyTessDataPointer*>& members,
                                                         const ZrSArray<ZrMatrix*>& matrices)
    : m_members(members), m_matrices(matrices)
{
}

ZrGroupOfAnyTessDataPointer::~ZrGroupOfAnyTessDataPointer()
{
    for (ZrMatrix* matrix : m_matrices) delete matrix;
}

int ZrGroupOfAnyTessDataPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix, ZrgBoundingBox* unionOut) const
{
    out.SetSize(0);
    ZrgBoundingBox total;
    int status = 0;
    for (unsigned i = 0; i < m_members.GetSize(); ++i) {
        const ZrMatrix* own = m_matrices[static_cast<int>(i)];
        // The given matrix first, the member's own second.
        ZrMatrix placement;
        if (own) placement = *own;
        if (matrix) placement *= *matrix;
        const ZrMatrix* placed = own || matrix ? &placement : nullptr;

        const ZrAnyTessDataPointer* member = m_members[static_cast<int>(i)];
        ZrgBoundingBox overall;
        ZrSArray<ZrgBoundingBox> boxes;
        int faces = 0;
        int memberStatus = -1;
        if (member) {
            member->GetTessData(&faces);
            memberStatus = member->ComputeFaceBoxes(&overall, boxes, placed);
        }
        if (faces == 1) {
            out.Add(overall);
        } else {
            out.Append(boxes);
        }
        total.Add(overall);
        if (memberStatus != 0) status = memberStatus;
    }
    if (status == 0 && unionOut) *unionOut = total;
    return status;
}

int ZrGroupOfAnyTessDataPointer::GetNumberOfFaces() const
{
    int total = 0;
    for (const ZrAnyTessDataPointer* member : m_members) {
        int count = 0;
        if (member) member->GetTessData(&count);
        total += count;
    }
    return total;
}

const ZrAnySolidFaceTessData* ZrGroupOfAnyTessDataPointer::GetAnyTessData(int* count, int member) const
{
    const ZrAnyTessDataPointer* pointer = m_members[member];
    if (!pointer) return ZrMultiTessPointer::GetAnyTessData(count, member);
    return pointer->GetTessData(count);
}

const void* ZrGroupOfAnyTessDataPointer::GetPointers(int& n) const
{
    n = static_cast<int>(m_members.GetSize());
    return m_members.GetData();
}

std::intptr_t ZrGroupOfAnyTessDataPointer::QueryOwner1(int member) const
{
    const ZrAnyTessDataPointer* pointer = m_members[member];
    const ZrAnyTessData* tessellation = pointer ? pointer->GetAnyTessData() : nullptr;
    return tessellation ? reinterpret_cast<std::intptr_t>(tessellation->GetPointCoordinates()) : 0;
}

std::intptr_t ZrGroupOfAnyTessDataPointer::QueryOwner2(int member) const
{
    const ZrAnyTessDataPointer* pointer = m_members[member];
    const ZrAnyTessData* tessellation = pointer ? pointer->GetAnyTessData() : nullptr;
    return tessellation ? reinterpret_cast<std::intptr_t>(tessellation->GetSecondaryData()) : 0;
}

int ZrGroupOfAnyTessDataPointer::GetSizes(int& points, int& normals, int& faces, int& triangles) const
{
    points = normals = faces = triangles = 0;
    for (unsigned i = m_members.GetSize(); i-- > 0;) {
        const ZrAnyTessDataPointer* member = m_members[static_cast<int>(i)];
        if (!member) continue;
        if (member->GetFaceIndex() == -1) {
            const ZrAnyTessData* tessellation = member->GetAnyTessData();
            if (!tessellation) ThrowStrongAssertFailed();
            points += static_cast<int>(tessellation->GetNbPointCoordinates()) / 3;
            normals += static_cast<int>(tessellation->GetNbNormalCoordinates()) / 3;
            if (tessellation->IsKindOf(kZrKindSCalcTessData) || tessellation->IsKindOf(kZrKindStoredSRawTessData))
                triangles += static_cast<int>(tessellation->GetNbTriangles());
        }
        int count = 0;
        member->GetTessData(&count);
        faces += count;
    }
    return 0;
}

ZrMultiTessPointer* ZrGroupOfAnyTessDataPointer::Duplicate() const
{
    ZrSArray<ZrMatrix*> matrices;
    for (const ZrMatrix* matrix : m_matrices) matrices.Add(matrix ? new ZrMatrix(*matrix) : nullptr);
    return new ZrGroupOfAnyTessDataPointer(m_members, matrices);
}
