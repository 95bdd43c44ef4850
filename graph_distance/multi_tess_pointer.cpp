// ZrMultiTessPointer: the base of the multi-tessellation pointers.
#include "zrmivo/multi_tess_pointer.h"

int ZrMultiTessPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>&, const ZrMatrix*, ZrgBoundingBox*) const { return -1; }

const ZrAnySolidFaceTessData* ZrMultiTessPointer::GetAnyTessData(int* count, int) const
{
    if (count) *count = 0;
    return nullptr;
}

const void* ZrMultiTessPointer::GetPointers(int& n) const
{
    n = 0;
    return nullptr;
}

std::intptr_t ZrMultiTessPointer::QueryOwner1(int) const { return 0; }
std::intptr_t ZrMultiTessPointer::QueryOwner2(int) const { return 0; }

int ZrMultiTessPointer::GetFaceSubBoxLists(const ZrTArray<int>&, const ZrMatrix*, double, ZrFaceBoxRecords&, ZrFaceBoxRecords&,
                                           const ZrTArray<int>*) const
{
    return -1;
}

int ZrMultiTessPointer::GetSizes(int& points, int& normals, int& faces, int& triangles) const
{
    points = normals = faces = triangles = 0;
    return -1;
}

int ZrMultiTessPointer::GetTriangleBoxes(int, ZrSArray<ZrgBoundingBox>&, const ZrMatrix*) const { return -1; }

int ZrMultiTessPointer::GetFaceTriangleBoxLists(const ZrTArray<int>&, const ZrMatrix*, double, ZrFaceBoxRecords&, ZrFaceBoxRecords&,
                                                const ZrTArray<int>*) const
{
    return -1;
}
