#include "brep_fixtures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "zrtolm/occ_curves.h"
#include "zrkernel/face.h"
#include "occ_brep.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// The frame of placement (the world frame without one); throws for a frame that is not
// right-handed and orthonormal, so that the fixture gives null rather than a solid elsewhere.
gp_Ax2 Frame(const ZrgAxis2Placement* placement)
{
    gp_Ax2 frame;
    if (placement && !ZrgToOccFrame(*placement, frame)) throw Standard_Failure("placement is not a right-handed orthonormal frame");
    return frame;
}

template <class Make>
ZrBrepData* Build(Make make)
{
    try {
        return ZrBrepDataFromShape(make());
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

}  // namespace

ZrBrepData* MakeBrepBlock(double dx, double dy, double dz, const ZrgAxis2Placement* placement)
{
    return Build([&] { return BRepPrimAPI_MakeBox(Frame(placement), dx, dy, dz).Shape(); });
}

ZrBrepData* MakeBrepBlockAt(const ZrgVector3d& min, const ZrgVector3d& max)
{
    return Build([&] { return BRepPrimAPI_MakeBox(ZrgToOccPoint(min), ZrgToOccPoint(max)).Shape(); });
}

ZrBrepData* MakeBrepCylinder(double radius, double height, const ZrgAxis2Placement* placement)
{
    return Build([&] { return BRepPrimAPI_MakeCylinder(Frame(placement), radius, height).Shape(); });
}

ZrBrepData* MakeBrepSphere(const ZrgVector3d& centre, double radius)
{
    return Build([&] { return BRepPrimAPI_MakeSphere(ZrgToOccPoint(centre), radius).Shape(); });
}

ZrBrepData* MakeBrepCone(double r1, double r2, double height, const ZrgAxis2Placement* placement)
{
    return Build([&] { return BRepPrimAPI_MakeCone(Frame(placement), r1, r2, height).Shape(); });
}

ZrBrepData* MakeBrepTorus(double majorRadius, double minorRadius, const ZrgAxis2Placement* placement)
{
    return Build([&] { return BRepPrimAPI_MakeTorus(Frame(placement), majorRadius, minorRadius).Shape(); });
}

ZrBrepData* MakeBrepRectangle(double dx, double dy)
{
    return Build([&] { return TopoDS_Shape(BRepBuilderAPI_MakeFace(gp_Pln(), 0.0, dx, 0.0, dy).Face()); });
}

ZrBrepData* MakeBrepCylinderFace(double radius, double height)
{
    return Build([&] { return TopoDS_Shape(BRepBuilderAPI_MakeFace(gp_Cylinder(gp_Ax3(), radius), 0.0, kTwoPi, 0.0, height).Face()); });
}

ZrBrepData* MakeBrepOpenBox(double dx, double dy, double dz)
{
    return Build([&] {
        BRepPrimAPI_MakeBox box(dx, dy, dz);
        const TopoDS_Face top = box.TopFace();
        TopoDS_Shell shell;
        BRep_Builder builder;
        builder.MakeShell(shell);
        for (TopExp_Explorer it(box.Shell(), TopAbs_FACE); it.More(); it.Next())
            if (!it.Current().IsSame(top)) builder.Add(shell, TopoDS::Face(it.Current()));
        return TopoDS_Shape(shell);
    });
}

void MakeTwoBrepBlocks(const ZrgVector3d& offset, ZrPtr<ZrBrepData>& first, ZrPtr<ZrBrepData>& second)
{
    first = MakeBrepBlockAt({0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
    second = MakeBrepBlockAt(offset, {offset.x + 1.0, offset.y + 1.0, offset.z + 1.0});
}

ZrBrepModel* MakeBrepModel(ZrBrepData* data) { return new ZrBrepModel(data); }

std::string SampleBrepFolder() { return "/usr/share/opencascade/data/occ"; }

std::vector<std::string> SampleBrepNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SampleBrepFolder(), error)) {
        if (entry.path().extension() == ".brep") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

ZrBrepData* LoadSampleBrep(const std::string& name)
{
    return Build([&] {
        TopoDS_Shape shape;
        BRep_Builder builder;
        BRepTools::Read(shape, (SampleBrepFolder() + "/" + name).c_str(), builder);
        return shape;
    });
}

ZrBrepData* MakeBrepFaceOnSurface(const ZrgSurface& surface)
{
    const ZrgDomain d = surface.GetDomain();
    const Handle(Geom_Surface) occ = ZrgSurfaceToOccUntrimmed(surface);
    if (occ.IsNull() || !d.IsBounded()) return nullptr;
    return Build([&] { return TopoDS_Shape(BRepBuilderAPI_MakeFace(occ, d.uMin, d.uMax, d.vMin, d.vMax, 1e-7).Face()); });
}

ZrBrepData* MakeUnboundedPlaneFace()
{
    return Build([] { return TopoDS_Shape(BRepBuilderAPI_MakeFace(gp_Pln()).Face()); });
}

ZrBrepData* MakeBrepSquareWithHole(double side, double holeRadius)
{
    return Build([&] {
        const TopoDS_Wire outer = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(side, 0, 0), gp_Pnt(side, side, 0), gp_Pnt(0, side, 0), true).Wire();
        const gp_Circ circle(gp_Ax2(gp_Pnt(side / 2, side / 2, 0), gp::DZ()), holeRadius);
        TopoDS_Wire hole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
        hole.Reverse();  // an inner loop runs clockwise seen from the normal
        BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()), outer);
        face.Add(hole);
        return face.Shape();
    });
}

ZrFace* FlatFace(const ZrBrepData& data, int axis, double value)
{
    for (int i = 0; i < data.GetNbFaces(); ++i) {
        const ZrgBoundingBox box = data.GetFace(i)->GetBox();
        const double low = axis == 0 ? box.min.x : axis == 1 ? box.min.y : box.min.z;
        const double high = axis == 0 ? box.max.x : axis == 1 ? box.max.y : box.max.z;
        if (std::fabs(low - value) < 1e-6 && std::fabs(high - value) < 1e-6) return data.GetFace(i);
    }
    return nullptr;
}
