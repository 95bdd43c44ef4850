// The boxes of the property reports: tessellation boxes, the exact box of a B-rep in the box frame
// and point boxes.
#include "properties/report_boxes.h"

#include <cmath>

#include "properties/describer_support.h"
#include "zrkernel/body.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrtolm/surface_bspline.h"

namespace {

// A box whose diagonal is at most this long (model units) tells nothing of the B-rep's extent.
constexpr double kDegenerateBoxDiagonal = 1e-12;
// Curve boxes with a coordinate of this magnitude or more (model units) come from unbounded or
// broken geometry and are left out.
constexpr double kTooLargeCoordinate = 1e8;

// The box frame of a report. A point goes through the placement's scaled map, then through the
// scaled inverse map of the inverted axis. Geometry is moved the same way in two kernel moves: P1
// from (s O, X, Y) with the axis scales (s, s, m s), then P2 from (k O', X', Y') with the uniform
// scale k = m' s' of the inverted axis (O', X', Y', s', m' being the inverse's origin, axes, scale
// and mirror sign); for every point this is the scaled maps' composition.
class BoxFrame {
public:
    BoxFrame(const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis) : m_placement(placement), m_inverseAxis(axis)
    {
        m_inverseAxis.InvertScaled();
        m_placementScale = placement.Scale();
        m_inverseScale = m_inverseAxis.ScaleInv();
        m_first.Set(placement.Origin() * placement.ScaleD(), placement.Axis3(), placement.Axis2(), 0);
        m_second.Set(m_inverseAxis.Origin() * m_inverseScale.x, m_inverseAxis.Axis3(), m_inverseAxis.Axis2(), 0);
    }

    ZrgVector3d Map(const ZrgVector3d& p) const
    {
        ZrgVector3d placed, mapped;
        m_placement.TransformPointScaled(p, placed);
        m_inverseAxis.TransformPointScaledInv(placed, mapped);
        return mapped;
    }

    // Moves a curve or surface into the frame; false when the kernel refuses one of the two moves
    // (some kinds cannot take some scales), the geometry then standing in no frame of use.
    template <class Geometry>
    bool Move(Geometry& geometry) const
    {
        return geometry.Transform(m_first, &m_placementScale) == 0 && geometry.Transform(m_second, &m_inverseScale) == 0;
    }

private:
    const ZrReportPropMatrix& m_placement;
    ZrReportPropMatrix m_inverseAxis;
    ZrgVector3d m_placementScale;
    ZrgVector3d m_inverseScale;
    ZrgAxis2Placement m_first;
    ZrgAxis2Placement m_second;
};

bool IsDegenerate(const ZrgBoundingBox& box)
{
    if (!box.IsValid()) return true;
    const ZrgVector3d diagonal = box.max - box.min;
    return Length(diagonal) <= kDegenerateBoxDiagonal;
}

void AddEdgeBoxes(const ZrBody& body, const BoxFrame& frame, ZrgBoundingBox& box)
{
    for (const ZrPtr<ZrEdge>& edge : body.GetEdges()) {
        ZrgCurve* curve = Required(edge.Get()).GetCurve();
        if (!curve || curve->IsKindOf(kZrgKindParameterSpaceCurve) || !frame.Move(*curve)) continue;
        ZrgBoundingBox curveBox;
        if (curve->GetBoundingBox(curve->GetInterval(), curveBox) == 0 && !IsBoxTooLarge(curveBox)) box.Add(curveBox);
    }
}

// checkDirections leaves out the B-spline surfaces whose net collapses in a direction.
void AddFaceBoxes(ZrBody& body, const BoxFrame& frame, bool checkDirections, ZrgBoundingBox& box)
{
    for (const ZrPtr<ZrFace>& entry : body.GetFaces()) {
        ZrFace& face = Required(entry.Get());
        ZrgSurface* surface = face.GetSurfaceField().GetSurface();
        if (!surface || !frame.Move(*surface)) continue;
        face.Update();
        ZrgBoundingBox surfaceBox;
        bool excluded = false;
        int status = -1;
        if (surface->IsKindOf(kZrgKindBSplineSurface)) {
            const auto& bspline = static_cast<const ZrgBSplineSurface&>(*surface);
            if (checkDirections && (bspline.CheckDirection(1) == 1 || bspline.CheckDirection(0) == 1)) continue;
            status = ComputeBSplineSurfaceBox(surface, &surfaceBox, &excluded);
        } else {
            if (surface->IsExcludedFromBox()) continue;
            status = surface->GetBoundingBox(surfaceBox);
        }
        if (status == 0 && !excluded) box.Add(surfaceBox);
    }
}

}  // namespace

ZrMemoryManageableObject* GetTessellationAttribute(const ZrgObjectWithAdditionalData& item)
{
    const auto* attribute = dynamic_cast<const ZrTessellationAttribute*>(DynamicCast(item.GetAdditionalData(kZrTessellationAttributeId), kZrKindTessellationAttribute));
    return attribute ? attribute->GetTessellation() : nullptr;
}

void AddTessellationBox(const ZrRepresentationItem* item, ZrgBoundingBox* box, const int* faceIndex)
{
    box->SetEmpty();
    if (!item) return;
    ZrMemoryManageableObject* tessellation = GetTessellationAttribute(*item);
    if (!tessellation) return;
    ZrMatrix placement;
    const ZrMatrix* matrix = nullptr;
    if (const ZrTransformationHolder* holder = item->GetTransformationHolder()) {
        holder->GetMatrix(placement);
        matrix = &placement;
    }

    if (tessellation->IsKindOf(kZrKindTessDataPointer) || tessellation->IsKindOf(kZrKindStoredTessData)) {
        const ZrAnyTessData* stored = nullptr;
        if (const auto* pointer = dynamic_cast<const ZrAnyTessDataPointer*>(tessellation))
            stored = DynamicCast(pointer->GetAnyTessData(), kZrKindStoredTessData);
        else
            stored = dynamic_cast<const ZrAnyTessData*>(tessellation);
        if (!stored) return;
        if (!faceIndex) {
            stored->ComputeBox(*box, matrix);
        } else if (const ZrAnySolidFaceTessData* face = stored->GetFace(*faceIndex)) {
            face->ComputeBox(*stored, *box, matrix);
        }
    } else if (tessellation->IsKindOf(kZrKindPolyBrepData)) {
        if (const auto* data = dynamic_cast<const ZrAnyTessData*>(tessellation)) data->ComputeBox(*box, matrix);
    } else if (const auto* array = dynamic_cast<const ZrArrayOfTessData*>(tessellation)) {
        if (!faceIndex) {
            array->ComputeBoundingBox(*box, matrix);
            return;
        }
        // Past the end adds nothing; a negative index throws in the bounds check.
        const bool pastTheEnd = *faceIndex >= 0 && static_cast<unsigned>(*faceIndex) >= array->GetSize();
        if (array->GetSize() != 0 && !pastTheEnd) Required((*array)[*faceIndex].Get()).ComputeBox(*box, matrix);
    }
}

bool IsBoxTooLarge(const ZrgBoundingBox& box)
{
    for (const ZrgVector3d* corner : {&box.min, &box.max})
        for (double coordinate : {corner->x, corner->y, corner->z})
            if (std::fabs(coordinate) >= kTooLargeCoordinate) return true;
    return false;
}

bool AddBrepBox(const ZrBrepModel& model, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box)
{
    return ComputeBrepBox(&Required(model.GetBrepData()), placement, axis, box);
}

// The body holds copies of the data's geometry, so moving it leaves the data as it is. The second
// pass over the faces, which takes the B-spline surfaces that the first one leaves out, works on a
// body of its own: the first pass has already moved the surfaces of the first body.
bool ComputeBrepBox(const ZrBrepData* data, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box)
{
    const ZrPtr<ZrBody> body = data ? data->CreateBody() : nullptr;
    if (!body) return false;
    const BoxFrame frame(placement, axis);
    box->SetEmpty();
    for (const ZrPtr<ZrVertex>& vertex : body->GetVertices()) box->AddPoint(frame.Map(Required(vertex.Get()).GetPoint()));
    body->Prepare(0);
    AddEdgeBoxes(*body, frame, *box);
    AddFaceBoxes(*body, frame, true, *box);
    if (IsDegenerate(*box)) {
        const ZrPtr<ZrBody> fresh = data->CreateBody();
        if (fresh) AddFaceBoxes(*fresh, frame, false, *box);
    }
    const double scale = data->GetScale();
    if (!(scale == 1.0)) {
        box->min = box->min * scale;
        box->max = box->max * scale;
    }
    return false;
}

int ComputeBSplineSurfaceBox(const ZrgSurface* surface, ZrgBoundingBox* box, bool* excluded)
{
    box->SetEmpty();
    *excluded = surface && surface->IsExcludedFromBox();
    const auto* bspline = dynamic_cast<const ZrgBSplineSurface*>(DynamicCast(surface, kZrgKindBSplineSurface));
    if (!bspline) return -1;
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<double> weights, uKnots, vKnots;
    ZrTArray<int> uMultiplicities, vMultiplicities;
    int uDegree = 0, vDegree = 0;
    if (bspline->GetData(points, weights, uKnots, vKnots, uMultiplicities, vMultiplicities, uDegree, vDegree) != 0) return -1;
    for (unsigned i = 0; i < points.GetSize(); ++i) box->AddPoint(points[static_cast<int>(i)]);
    return 0;
}

bool AddPointToBox(const ZrPoint& point, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box)
{
    if (!point.GetPoint()) return false;
    box->AddPoint(BoxFrame(placement, axis).Map(*point.GetPoint()));
    return true;
}
