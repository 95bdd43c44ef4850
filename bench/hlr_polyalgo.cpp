// Hidden-line views of sample parts beside OpenCASCADE's polygonal hidden-line algorithm
// (HLRBRep_PolyAlgo with HLRBRep_PolyHLRToShape), on the same meshes: each part of occt-misc is
// read by OpenCASCADE, meshed once by BRepMesh, and that triangulation (with its edge polygons,
// seams left out) becomes the stored tessellation of our B-rep model of the same part, so that
// both sides see the same triangles. One view from (1, 2, 3). Ours: Initialise, AddRepItemS,
// Calculate, GetHLRPolyLines; OpenCASCADE's: Load, Projector, Update and the visible sharp, smooth
// and outline compounds (seams are left out on both sides). Counters: the milliseconds of each,
// ratio (OpenCASCADE's time over ours; target at least 2), the triangle count, and the visible
// lengths with their relative difference in percent (target within 0.5).
#include <benchmark/benchmark.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "brep_fixtures.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrmivo/hlr_map.h"

namespace {

const ZrgVector3d kEye(1, 2, 3);

// The stored tessellation of shape's meshes: one face record per face, its triangles turned to
// the face's orientation, and one wire per edge polygon but seams, keyed by the edge's number.
ZrPtr<ZrStoredSTessData> TessellationOf(const TopoDS_Shape& shape)
{
    ZrPtr<ZrStoredSTessData> tess(new ZrStoredSTessData);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    tess->SetHasWires(true);
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
        const int number = tess->BeginFace();
        if (mesh.IsNull()) continue;
        const int first = static_cast<int>(tess->GetPointCoordinateCount());
        for (int i = 1; i <= mesh->NbNodes(); ++i) {
            const gp_Pnt p = mesh->Node(i).Transformed(location.Transformation());
            tess->AddPoint(float(p.X()), float(p.Y()), float(p.Z()));
        }
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= mesh->NbTriangles(); ++i) {
            int a, b, c;
            mesh->Triangle(i).Get(a, b, c);
            if (reversed) std::swap(b, c);
            tess->AddTriangle(first + 3 * (a - 1), first + 3 * (b - 1), first + 3 * (c - 1));
        }
        for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
            if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face)) continue;
            const Handle(Poly_PolygonOnTriangulation) polygon = BRep_Tool::PolygonOnTriangulation(edge, mesh, location);
            if (polygon.IsNull()) continue;
            std::vector<int> offsets;
            for (int i = 1; i <= polygon->NbNodes(); ++i) offsets.push_back(first + 3 * (polygon->Node(i) - 1));
            tess->AddWire(number, offsets.data(), static_cast<int>(offsets.size()), edges.FindIndex(edge) - 1);
        }
    }
    return tess;
}

double ShapeLength(const TopoDS_Shape& compound)
{
    double length = 0.0;
    if (compound.IsNull()) return length;
    for (TopExp_Explorer it(compound, TopAbs_EDGE); it.More(); it.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
        length += GCPnts_AbscissaPoint::Length(curve);
    }
    return length;
}

double PolylineLength(const ZrgPolyLine& line)
{
    double length = 0.0;
    for (unsigned k = 1; k < line.Points().GetSize(); ++k) {
        const ZrgVector3d d = line.Points()[k] - line.Points()[k - 1];
        length += std::sqrt(Dot(d, d));
    }
    return length;
}

// name meshed with a deflection of its diagonal / divisionsOfDiagonal and angle (radians).
void PartView(benchmark::State& state, const std::string& name, double divisionsOfDiagonal, double angle)
{
    const std::string path = SampleBrepFolder() + "/" + name;
    TopoDS_Shape shape;
    BRep_Builder builder;
    ZrPtr<ZrBrepData> part;
    if (!BRepTools::Read(shape, path.c_str(), builder) || ZrBrepData::ReadBrepFile(path.c_str(), part) != 0) {
        state.SkipWithError((name + " cannot be read (Debian's occt-misc)").c_str());
        return;
    }
    Bnd_Box bounds;
    BRepBndLib::Add(shape, bounds);
    const double diagonal = std::sqrt(bounds.SquareExtent());
    BRepMesh_IncrementalMesh(shape, diagonal / divisionsOfDiagonal, false, angle, false);
    const ZrPtr<ZrStoredSTessData> tess = TessellationOf(shape);
    const ZrPtr<ZrRepresentationItem> model(MakeBrepModel(part));
    ZrAttachTessellationAttribute(model, new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(tess.Get()), -1));
    const ZrMatrix view = OrthographicViewFrom(kEye);
    // The viewer looks along -Z of the projector's frame, as ours along -z (view axis c is column c).
    const HLRAlgo_Projector projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(view(0, 2), view(1, 2), view(2, 2)), gp_Dir(view(0, 0), view(1, 0), view(2, 0))));

    double ours = 0.0, peer = 0.0, oursLength = 0.0, peerLength = 0.0;
    int failures = 0;
    for (auto _ : state) {
        ZrTArray<ZrgPolyLine*> lines;
        ours += SecondsOf([&] {
            ZrHLRMap map;
            map.Initialise(view, ZrMatrix(), 1.0, 1.0);
            failures += map.AddRepItemS(model, ZrTArray<int>()) != 0 || map.Calculate() != 0 || map.GetHLRPolyLines(lines, nullptr) != 0;
        });
        oursLength = 0.0;
        for (ZrgPolyLine* line : lines) {
            oursLength += PolylineLength(*line);
            ZrPtr<ZrgPolyLine> release(line);
        }
        TopoDS_Shape sharp, smooth, outline;
        peer += SecondsOf([&] {
            Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
            algo->Load(shape);
            algo->Projector(projector);
            algo->Update();
            HLRBRep_PolyHLRToShape toShape;
            toShape.Update(algo);
            sharp = toShape.VCompound();
            smooth = toShape.Rg1LineVCompound();
            outline = toShape.OutLineVCompound();
        });
        peerLength = ShapeLength(sharp) + ShapeLength(smooth) + ShapeLength(outline);
    }
    if (failures > 0) state.SkipWithError("the map failed");
    const double runs = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1e3 * ours / runs;
    state.counters["occt_ms"] = 1e3 * peer / runs;
    state.counters["ratio"] = peer / ours;
    state.counters["triangles"] = tess->GetNbTriangles();
    state.counters["ours_length"] = oursLength;
    state.counters["occt_length"] = peerLength;
    state.counters["length_diff_pct"] = 100.0 * std::fabs(oursLength - peerLength) / peerLength;
}

}  // namespace

// About 2.5 k, 19.5 k and 46.5 k triangles.
BENCHMARK_CAPTURE(PartView, Chair, std::string("MODERN_Chair_1.brep"), 500.0, 0.5)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(PartView, MotorC, std::string("Motor-c.brep"), 500.0, 0.5)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(PartView, AxisOfBearing, std::string("Axis_of_bearing.brep"), 2000.0, 0.2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
