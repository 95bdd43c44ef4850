// ZrIntersectSurfaces: the curves along which two faces cross.
// Method: OpenCASCADE's section of the two faces (occ_face_section.cpp, fuzzy by the tolerance)
// gives every curve and point where they meet; a section curve is a crossing when at one of its
// sample points it lies inside both faces (not on a boundary) and the surfaces are not tangent
// there. What remains of the meeting is touching.
#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomConvert.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"
#include "occ_face_section.h"
#include "zrkernel/exact_services.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// Curve parameters (as fractions of the section curve's range) where crossing is tested.
constexpr double kSampleFractions[] = {0.5, 0.25, 0.75};

// True when p lies inside face (farther than tolerance from its boundary); normal gets the
// surface normal there.
bool InsideFace(const TopoDS_Face& face, const gp_Pnt& p, double tolerance, gp_Dir& normal)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    Handle(ShapeAnalysis_Surface) analysis = new ShapeAnalysis_Surface(surface);
    const gp_Pnt2d uv = analysis->ValueOfUV(p, tolerance);
    if (analysis->Gap() > tolerance) return false;
    BRepClass_FaceClassifier classifier(face, uv, tolerance);
    if (classifier.State() != TopAbs_IN) return false;
    GeomLProp_SLProps properties(surface, uv.X(), uv.Y(), 1, tolerance);
    if (!properties.IsNormalDefined()) return false;
    normal = properties.Normal();
    return true;
}

bool IsCrossing(const Handle(Geom_Curve)& curve, double first, double last, const TopoDS_Face& a, const TopoDS_Face& b, double tolerance, double sinAngle)
{
    for (const double fraction : kSampleFractions) {
        const gp_Pnt p = curve->Value(first + fraction * (last - first));
        gp_Dir normalA, normalB;
        if (!InsideFace(a, p, tolerance, normalA) || !InsideFace(b, p, tolerance, normalB)) continue;
        if (gp_Vec(normalA).Crossed(gp_Vec(normalB)).Magnitude() > sinAngle) return true;
    }
    return false;
}

// The face's box enlarged by tolerance; false for a face without bounded geometry.
bool FaceBox(const TopoDS_Face& face, double tolerance, Bnd_Box& box)
{
    BRepBndLib::Add(face, box);
    if (box.IsVoid() || box.IsOpen()) return false;
    box.Enlarge(tolerance);
    return true;
}

// Calls of ZrIntersectSurfaces so far (process-wide, like the kernel's other unguarded state).
long long g_intersectSurfacesCalls = 0;

}  // namespace

long long ZrIntersectSurfacesCallCount() { return g_intersectSurfacesCalls; }

int ZrIntersectSurfaces(const ZrFace* a, const ZrFace* b, int polyBrepMode, int faceMode, int orientation1, int orientation2, double tolerance,
                        double angleDegrees, ZrSArray<ZrPtr<ZrgCurve>>& curves, ZrSArray<ZrPtr<ZrgCurve>>& second, int& status,
                        bool (*stop)())
{
    (void)polyBrepMode, (void)faceMode, (void)orientation1, (void)orientation2, (void)second;
    ++g_intersectSurfacesCalls;
    status = 0;
    if (!a || !b || !std::isfinite(tolerance) || tolerance < 0.0 || !std::isfinite(angleDegrees)) return -1;
    try {
        const TopoDS_Face& faceA = ZrFaceShape(*a);
        const TopoDS_Face& faceB = ZrFaceShape(*b);
        Bnd_Box boxA, boxB;
        if (!FaceBox(faceA, tolerance, boxA) || !FaceBox(faceB, tolerance, boxB)) return -1;
        if (boxA.IsOut(boxB)) return 0;

        TopoDS_Shape section;
        switch (ZrSectionFaces(faceA, faceB, tolerance, stop, section)) {
        case ZrFaceSectionOutcome::kBuilt: break;
        case ZrFaceSectionOutcome::kStopped: return kZrServiceStopped;
        case ZrFaceSectionOutcome::kFailed: return -1;
        }

        const double sinAngle = std::sin(std::fabs(angleDegrees) * kDegreesToRadians);
        bool met = false;
        bool crossed = false;
        for (TopExp_Explorer it(section, TopAbs_EDGE); it.More(); it.Next()) {
            met = true;
            const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
            double first = 0.0, last = 0.0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            if (curve.IsNull() || !(last > first) || !IsCrossing(curve, first, last, faceA, faceB, tolerance, sinAngle)) continue;
            const Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
            ZrgCurve* converted = spline.IsNull() ? nullptr : ZrgCurveFromOcc(spline);
            if (!converted) return -1;
            curves.Add(ZrPtr<ZrgCurve>(converted));
            crossed = true;
        }
        if (!met) met = TopExp_Explorer(section, TopAbs_VERTEX).More();
        if (met && !crossed) status = kZrIntersectStatusTouching;
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
