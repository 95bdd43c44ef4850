// ZrBrepModel::Tessellate: the stripe tessellation of a model for model comparison, meshed by
// OpenCASCADE on a copy of the data; the triangles come later from ZrTessellate.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <vector>

#include "occ_brep.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stripe_tess_data.h"

namespace {

// Part of the data's box diagonal used as chord height when the caller's is larger or none.
constexpr double kRelativeChord = 1.0 / 500.0;
// Angle of the mesher when the parameters give none (radians).
constexpr double kDefaultMeshAngle = 0.5;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// Face numbers in shell order: the shells' faces in their order, then faces in no shell.
std::vector<int> FacesInShellOrder(const ZrBrepData& data)
{
    std::vector<int> order;
    std::vector<bool> taken(static_cast<std::size_t>(data.GetNbFaces()), false);
    ZrSArray<ZrPtr<ZrShell>> shells;
    data.GetShells(shells);
    for (const ZrPtr<ZrShell>& shell : shells)
        for (int face : shell->GetFaces())
            if (!taken[static_cast<std::size_t>(face)]) {
                taken[static_cast<std::size_t>(face)] = true;
                order.push_back(face);
            }
    for (int face = 0; face < data.GetNbFaces(); ++face)
        if (!taken[static_cast<std::size_t>(face)]) order.push_back(face);
    return order;
}

// The stripe set and seeds of one meshed face: every mesh node becomes a pool point (times
// scale), each loop edge a stripe of its nodes. An edge without nodes of its own (a degenerate
// edge at a pole, an edge without polygon) joins the end of the stripe before it to the start of
// the one after it in its loop. False when the face has no usable mesh.
bool AddFaceStripes(const TopoDS_Face& face, double scale, ZrPoolOfPoints& pool, ZrArrayOfStripes& stripes, ZrStripe& seeds)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
    if (mesh.IsNull() || mesh->NbTriangles() == 0 || !mesh->HasUVNodes()) return false;
    const int base = static_cast<int>(pool.GetCoordinateCount());
    const gp_Trsf placement = location.Transformation();
    for (int n = 1; n <= mesh->NbNodes(); ++n) {
        const gp_Pnt p = mesh->Node(n).Transformed(placement);
        pool.AddPoint(static_cast<float>(p.X() * scale), static_cast<float>(p.Y() * scale), static_cast<float>(p.Z() * scale));
    }
    const auto addNode = [&](ZrStripe& stripe, int node) {
        const gp_Pnt2d uv = mesh->UVNode(node);
        stripe.offsets.Add(base + 3 * (node - 1));
        stripe.uvs.Add(static_cast<float>(uv.X()));
        stripe.uvs.Add(static_cast<float>(uv.Y()));
    };
    std::vector<bool> onEdge(static_cast<std::size_t>(mesh->NbNodes()) + 1, false);
    for (const TopoDS_Wire& wire : ZrOrderedWires(face)) {
        const unsigned first = stripes.stripes.GetSize();
        std::vector<unsigned> bare;
        for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) {
            const ZrPtr<ZrStripe> stripe(new ZrStripe);
            const std::vector<int> nodes = ZrEdgeMeshNodes(it.Current(), mesh, location);
            for (int node : nodes) {
                addNode(*stripe, node);
                onEdge[static_cast<std::size_t>(node)] = true;
            }
            if (nodes.size() < 2) bare.push_back(stripes.stripes.GetSize());
            stripes.stripes.Add(stripe);
        }
        const unsigned count = stripes.stripes.GetSize() - first;
        for (unsigned k : bare) {
            const ZrStripe& before = *stripes.stripes[static_cast<int>(first + (k - first + count - 1) % count)];
            const ZrStripe& after = *stripes.stripes[static_cast<int>(first + (k - first + 1) % count)];
            ZrStripe& stripe = *stripes.stripes[static_cast<int>(k)];
            if (before.offsets.GetSize() == 0 || after.offsets.GetSize() == 0 || &before == &stripe) continue;
            stripe.offsets.SetSize(0);
            stripe.uvs.SetSize(0);
            const unsigned last = before.offsets.GetSize() - 1;
            stripe.offsets.Add(before.offsets[static_cast<int>(last)]);
            stripe.uvs.Add(before.uvs[static_cast<int>(2 * last)]);
            stripe.uvs.Add(before.uvs[static_cast<int>(2 * last + 1)]);
            stripe.offsets.Add(after.offsets[0]);
            stripe.uvs.Add(after.uvs[0]);
            stripe.uvs.Add(after.uvs[1]);
        }
    }
    for (int n = 1; n <= mesh->NbNodes(); ++n)
        if (!onEdge[static_cast<std::size_t>(n)]) addNode(seeds, n);
    return true;
}

}  // namespace

int ZrBrepModel::Tessellate(ZrGraphicParameters& parameters)
{
    ZrBrepData* data = GetBrepData();
    ZrArrayOfTessData* array = parameters.GetTessellations();
    if (!data || !array || !(m_unit > 0.0) || !std::isfinite(m_unit)) return -1;
    try {
        const TopoDS_Shape& shape = data->Impl().shape;
        const ZrgBoundingBox box = ZrShapeBox(shape);
        const ZrgVector3d extent = box.IsValid() ? box.max - box.min : ZrgVector3d();
        double chord = Length(extent) * m_unit * kRelativeChord;
        const double wanted = parameters.GetChordHeight();
        if (std::isfinite(wanted) && wanted > 0.0 && wanted < chord) chord = wanted;

        const ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        const ZrPtr<ZrStripeTessData> tessellation(new ZrStripeTessData(pool, m_unit));
        tessellation->SetChordHeight(chord);
        std::vector<bool> untessellated(static_cast<std::size_t>(data->GetNbFaces()), true);
        if (data->GetNbFaces() > 0 && chord > 0.0) {
            const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, true, false).Shape();
            const double angle = parameters.GetAngleDegrees() > 0.0 ? parameters.GetAngleDegrees() * kDegreesToRadians : kDefaultMeshAngle;
            BRepMesh_IncrementalMesh mesher(copy, chord / m_unit, false, angle, false);
            if (!mesher.IsDone()) return -1;
            // The copy keeps the data's structure, so its faces come in the data's order.
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(copy, TopAbs_FACE, faces);
            if (faces.Extent() != data->GetNbFaces()) return -1;
            for (int index : FacesInShellOrder(*data)) {
                const TopoDS_Face& face = TopoDS::Face(faces(index + 1));
                const ZrgSurface* surface = GetSurface(index);
                ZrArrayOfStripes stripes;
                ZrStripe seeds;
                if (!surface || !AddFaceStripes(face, m_unit, *pool, stripes, seeds)) continue;
                tessellation->AddFace(index, surface, face.Orientation() == TopAbs_REVERSED, stripes, seeds);
                untessellated[static_cast<std::size_t>(index)] = false;
            }
        }
        array->GetTessellations().SetCapacity(0);
        array->Add(tessellation);
        array->SetPoolOfPoints(pool);
        parameters.SetChordHeight(chord);
        for (int index = 0; index < data->GetNbFaces(); ++index) data->GetFace(index)->SetUntessellated(untessellated[static_cast<std::size_t>(index)]);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
