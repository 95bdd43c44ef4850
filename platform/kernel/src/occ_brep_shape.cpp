// The bridge between OpenCASCADE shapes and the kernel's B-rep data: building the data and its
// face entities, copying meshes into stored tessellations, placing shapes by transformations.
#include "occ_brep.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace {

// Part of the box diagonal used as chord height when the caller leaves it to the tessellator.
constexpr double kDefaultRelativeChord = 1.0 / 500.0;

// Numbers the shells and notes which shell each face belongs to; a shell is closed when each of
// its edges (degenerate ones aside) bounds exactly two of its faces.
void CollectShells(ZrBrepDataImpl& impl)
{
    impl.shellOfFace.SetSize(static_cast<unsigned>(impl.faces.Extent()));
    for (unsigned i = 0; i < impl.shellOfFace.GetSize(); ++i) impl.shellOfFace[i] = -1;
    for (TopExp_Explorer shells(impl.shape, TopAbs_SHELL); shells.More(); shells.Next()) {
        ZrSArray<int> faces;
        for (TopExp_Explorer it(shells.Current(), TopAbs_FACE); it.More(); it.Next()) {
            // FindIndex counts from 1 and gives 0 for a shape the map lacks, so the subtraction
            // yields the face number used throughout, or -1.
            const int index = impl.faces.FindIndex(it.Current()) - 1;
            // The first shell to reach a face keeps it: a face met again, in this shell or a later
            // one, keeps its number and is not listed a second time.
            if (index < 0 || impl.shellOfFace[static_cast<unsigned>(index)] >= 0) continue;
            impl.shellOfFace[static_cast<unsigned>(index)] = static_cast<int>(impl.shells.GetSize());
            faces.Add(index);
        }
        // Edges are keyed without regard to orientation, and a face is listed once for each use it
        // makes of an edge. A cylinder's seam therefore lists its one face twice and passes as 2,
        // while each rim edge of a box without its lid lists one face and leaves the shell open.
        TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
        TopExp::MapShapesAndAncestors(shells.Current(), TopAbs_EDGE, TopAbs_FACE, edgeFaces);
        // A shell without edges counts as open, since the loop below would find nothing to object
        // to.
        bool closed = edgeFaces.Extent() > 0;
        for (int e = 1; e <= edgeFaces.Extent() && closed; ++e) {
            if (BRep_Tool::Degenerated(TopoDS::Edge(edgeFaces.FindKey(e)))) continue;
            closed = edgeFaces(e).Extent() == 2;
        }
        impl.shells.Add(ZrPtr<ZrShell>(new ZrShell(faces, closed)));
    }
}

}  // namespace

ZrBrepData* ZrBrepDataFromShape(const TopoDS_Shape& shape)
{
    try {
        if (shape.IsNull()) return nullptr;
        // Held by a unique_ptr so that the early return for a shape without faces, or an
        // exception, frees it; the new data takes it over at the end.
        auto impl = std::make_unique<ZrBrepDataImpl>();
        impl->shape = shape;
        TopExp::MapShapes(shape, TopAbs_FACE, impl->faces);
        TopExp::MapShapes(shape, TopAbs_EDGE, impl->edges);
        if (impl->faces.Extent() == 0) return nullptr;
        // Must follow the mapping of the faces, because shell membership is recorded through their
        // positions in that map.
        CollectShells(*impl);
        return new ZrBrepData(std::move(impl));
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

const TopoDS_Face& ZrFaceShape(const ZrFace& face) { return face.Impl().face; }

ZrBrepData* ZrBrepData::CopyFace(int index) const
{
    if (index < 0 || index >= m_impl->faces.Extent()) return nullptr;
    try {
        BRepBuilderAPI_Copy copy(TopoDS::Face(m_impl->faces(index + 1)));
        // The copy has geometry of its own and goes through the same construction as any shape, so
        // its face gets number 0 whatever index was, and it belongs to no shell.
        return ZrBrepDataFromShape(copy.Shape());
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

int ZrAppendFaceTriangles(const TopoDS_Face& face, ZrStoredSTessData& tessellation)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
    // Tested before the first point is added, so a result of -1 leaves the tessellation as it was.
    if (mesh.IsNull() || mesh->NbTriangles() == 0) return -1;
    const gp_Trsf placement = location.Transformation();
    int first = 0;
    for (int n = 1; n <= mesh->NbNodes(); ++n) {
        // Nodes are stored in the mesh's own frame; the location that came with the mesh carries
        // them to the face's place.
        const gp_Pnt p = mesh->Node(n).Transformed(placement);
        const int offset = tessellation.AddPoint(static_cast<float>(p.X()), static_cast<float>(p.Y()), static_cast<float>(p.Z()));
        if (n == 1) first = offset;
    }
    // A reversed face turns its triangles so that they face out of the material.
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int k = 1; k <= mesh->NbTriangles(); ++k) {
        int a = 0, b = 0, c = 0;
        mesh->Triangle(k).Get(a, b, c);
        if (reversed) std::swap(b, c);
        // Offsets count coordinates, three per node: with first = 30, node 4 starts at 39. This
        // relies on the nodes having been added one directly after another.
        tessellation.AddTriangle(first + 3 * (a - 1), first + 3 * (b - 1), first + 3 * (c - 1));
    }
    return mesh->NbTriangles();
}

double ZrChordDeflection(double chordHeight, const TopoDS_Shape& shape)
{
    // The finiteness test matters because infinity would pass as greater than 0.
    if (std::isfinite(chordHeight) && chordHeight > 0.0) return chordHeight;
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    if (box.IsVoid()) return 1.0;
    const double diagonal = std::sqrt(box.SquareExtent());
    // A diagonal of 250 gives 0.5. A box shrunk to a point would give 0, which is no usable
    // deflection, hence the fixed value.
    return diagonal > 0.0 ? diagonal * kDefaultRelativeChord : 1.0;
}

ZrgBoundingBox ZrShapeBox(const TopoDS_Shape& shape)
{
    ZrgBoundingBox box;
    try {
        Bnd_Box occBox;
        BRepBndLib::Add(shape, occBox);
        // Get throws on a void box and reports huge limits for an open one, so both are turned
        // away first.
        if (occBox.IsVoid() || occBox.IsOpen()) return box;
        double x0, y0, z0, x1, y1, z1;
        occBox.Get(x0, y0, z0, x1, y1, z1);
        box.AddPoint(ZrgVector3d{x0, y0, z0});
        box.AddPoint(ZrgVector3d{x1, y1, z1});
    } catch (const Standard_Failure&) {
        return ZrgBoundingBox();
    }
    return box;
}

TopoDS_Shape ZrPlaceShape(const TopoDS_Shape& shape, const ZrTransformation3d& transformation)
{
    // Row vectors: x' = x·m00 + y·m10 + z·m20 + m30, so OpenCASCADE's a(i, j) is m(j, i).
    const ZrMatrix& m = transformation.Matrix();
    try {
        if (!transformation.HasSpecialFrame()) {
            gp_Trsf placement;
            // The arguments run along OpenCASCADE's rows, the translation last in each: a move by
            // 5 along x has m(3, 0) = 5, the fourth argument.
            placement.SetValues(m(0, 0), m(1, 0), m(2, 0), m(3, 0), m(0, 1), m(1, 1), m(2, 1), m(3, 1), m(0, 2), m(1, 2), m(2, 2), m(3, 2));
            // Without a copy, a rigid move only changes the shape's location and the geometry
            // stays shared, which is what ZrMakePlacedFace looks for with IsPartner.
            return BRepBuilderAPI_Transform(shape, placement, false).Shape();
        }
        // gp_Trsf can hold no more than a uniform scale with rotation, mirroring and translation;
        // a general matrix needs gp_GTrsf, and the geometry is remade because a location cannot
        // express it.
        gp_GTrsf placement;
        placement.SetVectorialPart(gp_Mat(m(0, 0), m(1, 0), m(2, 0), m(0, 1), m(1, 1), m(2, 1), m(0, 2), m(1, 2), m(2, 2)));
        placement.SetTranslationPart(gp_XYZ(m(3, 0), m(3, 1), m(3, 2)));
        return BRepBuilderAPI_GTransform(shape, placement, true).Shape();
    } catch (const Standard_Failure&) {
        return TopoDS_Shape();
    }
}

ZrFace* ZrMakePlacedFace(const ZrFace& entity, const ZrTransformation3d& transformation)
{
    const TopoDS_Shape placed = ZrPlaceShape(ZrFaceShape(entity), transformation);
    // The null test comes first, as a null shape has no type to ask for.
    if (placed.IsNull() || placed.ShapeType() != TopAbs_FACE) return nullptr;
    ZrBrepData* data = const_cast<ZrBrepData*>(entity.GetBrepData());
    // The entity is handed on unplaced, so edges are still found in the data's map, and the
    // counted pointer keeps that data alive as long as the placed face.
    auto impl = std::make_unique<ZrFaceImpl>(ZrFaceImpl{TopoDS::Face(placed), entity.Impl().entity, ZrPtr<ZrBrepData>(data)});
    // Moved, not remade: the same parameter domain.
    if (placed.IsPartner(ZrFaceShape(entity))) impl->domain = entity.Impl().domain;
    return new ZrFace(data, entity.GetIndex(), std::move(impl));
}
