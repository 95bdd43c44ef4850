// ZrIntersectFaceWithPlane: the cut of a face by a plane (OpenCASCADE's BRepAlgoAPI_Section).
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"
#include "zrkernel/exact_services.h"

namespace {

// Squared length below which the plane normal counts as zero.
constexpr double kZeroNormalSquared = 1e-24;

// True when face is planar, parallel to plane within angleRadians and in it within tolerance (a length).
bool LiesInPlane(const TopoDS_Face& face, const gp_Pln& plane, double tolerance, double angleRadians)
{
    const GeomAdaptor_Surface surface(BRep_Tool::Surface(face));
    if (surface.GetType() != GeomAbs_Plane) return false;
    const gp_Pln facePlane = surface.Plane();
    return facePlane.Axis().Direction().IsParallel(plane.Axis().Direction(), std::fabs(angleRadians)) && plane.Distance(facePlane.Location()) <= tolerance;
}

// True when every corner of box lies farther than tolerance on one side of plane: the face
// cannot meet the plane, and the section need not be built.
bool BoxMissesPlane(const Bnd_Box& box, const gp_Pln& plane, double tolerance)
{
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const gp_Dir& n = plane.Axis().Direction();
    const gp_Pnt& o = plane.Location();
    int above = 0, below = 0;
    for (int c = 0; c < 8; ++c) {
        const double x = c & 1 ? xmax : xmin, y = c & 2 ? ymax : ymin, z = c & 4 ? zmax : zmin;
        const double value = n.X() * (x - o.X()) + n.Y() * (y - o.Y()) + n.Z() * (z - o.Z());
        above += value > tolerance;
        below += value < -tolerance;
    }
    return above == 8 || below == 8;
}

}  // namespace

int ZrIntersectFaceWithPlane(const ZrFace* face, const ZrgVector3d& point, const ZrgVector3d& normal, double toleranceFactor, double angleRadians,
                             ZrSArray<ZrPtr<ZrgCurve>>& curves)
{
    const double normalSquared = normal.x * normal.x + normal.y * normal.y + normal.z * normal.z;
    if (!face || !(normalSquared > kZeroNormalSquared) || !std::isfinite(normalSquared)) return -1;
    if (!std::isfinite(toleranceFactor) || toleranceFactor < 0.0 || !std::isfinite(angleRadians)) return -1;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return -1;
    try {
        const TopoDS_Face& shape = ZrFaceShape(*face);
        Bnd_Box box;
        BRepBndLib::Add(shape, box);
        if (box.IsVoid() || box.IsOpen()) return -1;
        const double tolerance = toleranceFactor * BRep_Tool::Tolerance(shape);
        const gp_Pln plane(ZrgToOccPoint(point), gp_Dir(normal.x, normal.y, normal.z));
        if (BoxMissesPlane(box, plane, tolerance) || LiesInPlane(shape, plane, tolerance, angleRadians)) return 0;

        BRepAlgoAPI_Section section(shape, plane, false);
        if (tolerance > 0.0) section.SetFuzzyValue(tolerance);
        // The operation would otherwise raise the tolerances of the face's edges and vertices in
        // place, which the neighbouring faces share: the model would change under its caller.
        section.SetNonDestructive(true);
        section.Approximation(true);
        section.Build();
        if (!section.IsDone()) return -1;
        // Collected apart, so that a failing conversion leaves the caller's list as it was.
        ZrSArray<ZrPtr<ZrgCurve>> found;
        for (TopExp_Explorer it(section.Shape(), TopAbs_EDGE); it.More(); it.Next()) {
            double first = 0.0, last = 0.0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(it.Current()), first, last);
            if (curve.IsNull() || !(last > first)) continue;
            ZrgCurve* converted = ZrgCurveFromOcc(new Geom_TrimmedCurve(curve, first, last));
            if (!converted) return -1;
            found.Add(ZrPtr<ZrgCurve>(converted));
        }
        curves.Append(found);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
