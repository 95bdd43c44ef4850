// The trim curves of a face: per loop (outer first) the curve of each coedge in loop order, in
// model space or in the surface's parameter space, with the coedge's sense.
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAPI.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"

namespace {

// The coedge's parameter curve as a curve of points (u, v, 0) over the edge's range, or null.
ZrPtr<ZrgCurve> ParameterCurve(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (curve.IsNull() || !(last > first)) return ZrPtr<ZrgCurve>();
    const Handle(Geom_Curve) lifted = GeomAPI::To3d(curve, gp_Pln(gp::XOY()));
    ZrPtr<ZrgCurve> out(ZrgCurveFromOcc(new Geom_TrimmedCurve(lifted, first, last)));
    if (out) out->SetInParameterSpace(true);
    return out;
}

void AppendWire(const TopoDS_Wire& wire, const TopoDS_Face& face, bool parameterSpace, ZrTArray<int>& loopSizes, ZrSArray<ZrPtr<ZrgCurve>>& curves,
                ZrTArray<bool>& senses)
{
    int size = 0;
    for (BRepTools_WireExplorer edges(wire, face); edges.More(); edges.Next()) {
        const TopoDS_Edge& edge = edges.Current();
        curves.Add(parameterSpace ? ParameterCurve(edge, face) : ZrEdgeCurve(edge));
        senses.Add(edge.Orientation() != TopAbs_REVERSED);
        ++size;
    }
    loopSizes.Add(size);
}

int TrimCurves(const TopoDS_Face& face, bool parameterSpace, ZrTArray<int>& loopSizes, ZrSArray<ZrPtr<ZrgCurve>>& curves, ZrTArray<bool>& senses)
{
    loopSizes.SetSize(0);
    curves.SetSize(0);
    senses.SetSize(0);
    try {
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        if (!outer.IsNull()) AppendWire(outer, face, parameterSpace, loopSizes, curves, senses);
        for (TopoDS_Iterator wires(face); wires.More(); wires.Next()) {
            if (wires.Value().ShapeType() != TopAbs_WIRE || wires.Value().IsSame(outer)) continue;
            AppendWire(TopoDS::Wire(wires.Value()), face, parameterSpace, loopSizes, curves, senses);
        }
    } catch (const Standard_Failure&) {
        loopSizes.SetSize(0);
        curves.SetSize(0);
        senses.SetSize(0);
    }
    return loopSizes.GetSize() ? 0 : -1;
}

}  // namespace

int ZrFace::Get3dTrimCurves(ZrTArray<int>& loopSizes, ZrSArray<ZrPtr<ZrgCurve>>& curves, ZrTArray<bool>& senses, int flags) const
{
    (void)flags;
    return TrimCurves(m_impl->face, false, loopSizes, curves, senses);
}

int ZrFace::GetUvTrimCurves(ZrTArray<int>& loopSizes, ZrSArray<ZrPtr<ZrgCurve>>& curves, ZrTArray<bool>& senses, int flags) const
{
    (void)flags;
    return TrimCurves(m_impl->face, true, loopSizes, curves, senses);
}
