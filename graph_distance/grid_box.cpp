// ZrGridBox: the grid of cells over an object's faces and the sub-boxes of its faces.
#include "graph_distance/common_boxes.h"
#include "graph_distance/array_faces.h"
#include "graph_distance/face_record_lists.h"
#include "graph_distance/triangle_stock.h"
#include "zrkernel/tess_data_array.h"

void BuildGridCells(int nx, int ny, int nz, const ZrgBoundingBox& global, ZrSArray<ZrgBoundingBox>& cells)
{
    cells.SetSize(0);
    cells.SetSize(static_cast<unsigned>(nx * ny * nz));
    const ZrgVector3d& lo = global.min;
    const ZrgVector3d& hi = global.max;
    const double sx = 1.0 / nx, sy = 1.0 / ny, sz = 1.0 / nz;
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const double tx = i * sx, ty = j * sy, tz = k * sz;
                const double ux = tx + sx, uy = ty + sy, uz = tz + sz;
                const ZrgVector3d corner0((1 - tx) * lo.x + tx * hi.x, (1 - ty) * lo.y + ty * hi.y, (1 - tz) * lo.z + tz * hi.z);
                const ZrgVector3d corner1((1 - ux) * lo.x + ux * hi.x, (1 - uy) * lo.y + uy * hi.y, (1 - uz) * lo.z + uz * hi.z);
                ZrgBoundingBox& cell = cells[i + nx * j + nx * ny * k];
                cell.SetEmpty();
                cell.AddPoint(corner0);
                cell.AddPoint(corner1);
            }
}

ZrGridBox::ZrGridBox(const ZrMultiTessPointer* side, const ZrMatrix* matrix, int nx, int ny, int nz, double)
{
    if (side) {
        side->GetFaceBoxes(m_faceBoxes, matrix, &m_globalBox);
        m_faceCount = side->GetNumberOfFaces();
    }
    BuildCells(nx, ny, nz);
}

ZrGridBox::ZrGridBox(const ZrArrayOfTessData* side, const ZrMatrix* matrix, int nx, int ny, int nz, double)
{
    if (ZrArrayOfTessData::ComputeFaceBoxes(side, m_faceBoxes, matrix) != 0) {
        m_faceBoxes.SetSize(0);
        return;
    }
    m_faceCount = static_cast<int>(side->GetSize());
    ComputeGlobalBox();
    BuildCells(nx, ny, nz);
}

void ZrGridBox::BuildCells(int nx, int ny, int nz)
{
    BuildGridCells(nx, ny, nz, m_globalBox, m_cells);
    m_cellFaces.SetSize(m_cells.GetSize());
    for (unsigned f = 0; f < m_faceBoxes.GetSize(); ++f) {
        const ZrgBoundingBox& face = m_faceBoxes[static_cast<int>(f)];
        if (!face.IsValid()) continue;
        for (unsigned c = 0; c < m_cells.GetSize(); ++c) {
            const ZrgBoundingBox& cell = m_cells[static_cast<int>(c)];
            if (cell.IsValid() && BoxesOverlap(face, cell)) m_cellFaces[static_cast<int>(c)].Add(static_cast<int>(f));
        }
    }
}

void ZrGridBox::GetFacesOfCells(const ZrTArray<int>& cellIndices, ZrTArray<int>& faces) const
{
    faces.SetSize(0);
    ZrTArray<unsigned char> seen;
    seen.SetSize(static_cast<unsigned>(m_faceCount > 0 ? m_faceCount : 0));
    for (unsigned char& s : seen) s = 0;
    for (unsigned i = cellIndices.GetSize(); i-- > 0;) {
        for (int face : m_cellFaces[cellIndices[static_cast<int>(i)]]) {
            if (face >= m_faceCount || seen[face]) continue;
            seen[face] = 1;
            faces.Add(face);
        }
    }
}

int ZrGridBox::GetFaceSubBoxes(const ZrMultiTessPointer* side, const ZrTArray<int>& faces, const ZrMatrix* matrix, double margin,
                               ZrFaceBoxRecords& out, const ZrTArray<int>* faceList)
{
    return side->GetFaceSubBoxLists(faces, matrix, margin, out, m_store, faceList);
}

int ZrGridBox::GetTessFaceSubBoxes(const ZrArrayOfTessData* side, const ZrTArray<int>& faces, const ZrMatrix* matrix, double margin,
                                   ZrFaceBoxRecords& out)
{
    const int count = side ? static_cast<int>(side->GetSize()) : 0;
    for (int face : faces) ZrCheckIndex(face, static_cast<unsigned>(count));
    CollectFaceRecords(faces, count, out, m_store, [&](int face) {
        sFACETRIANGLESBOXES* made = nullptr;
        BuildFaceEntityBoxes(FaceTriangles(side, face), side->GetPoolOfPoints(), matrix, margin, made);
        return std::unique_ptr<sFACETRIANGLESBOXES>(made);
    });
    return 0;
}

void ZrGridBox::ClearCaches()
{
    for (ZrTArray<int>& list : m_cellFaces) list.SetSize(0);
    DeleteFaceRecords(m_store);
}
