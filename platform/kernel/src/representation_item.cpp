// ZrRepresentationItem: transformations and the creation of items by kind.
#include "zrkernel/representation_item.h"

#include <cmath>

#include "zrkernel/poly_brep_data.h"

// Without a holder the caller gets a new default transformation that is not stored, so changing it
// does not affect this item.
ZrPtr<ZrTransformation3d> ZrRepresentationItem::GetTransformation() const
{
    if (m_holder) return m_holder->GetTransformation3d();
    return ZrPtr<ZrTransformation3d>(new ZrCartesianTransformation3d);
}

// Makes a separate holder, so that replacing the holder of one item later leaves the other's in
// place. A source without one clears this item's.
void ZrRepresentationItem::SetTransformation(const ZrRepresentationItem& source)
{
    if (!source.m_holder) {
        m_holder = nullptr;
        return;
    }
    m_holder = new ZrTransformationHolder(source.m_holder->GetTransformation3d());
}

void ZrRepresentationItem::SetTransformation(ZrTransformation3d* transformation) { m_holder = new ZrTransformationHolder(transformation); }

int ZrRepresentationItem::ApplyTransformation(const ZrTransformation3d& transformation)
{
    const ZrPtr<ZrTransformation3d> current = GetTransformation();
    // current is null only if a holder exists but gives no transformation; the argument's matrix
    // then stands alone.
    ZrPtr<ZrTransformation3d> moved = current ? current->Compose(transformation) : new ZrCartesianTransformation3d(transformation.Matrix());
    m_holder = new ZrTransformationHolder(moved);
    return 0;
}

namespace {

bool IsPolyBrepKind(int kind) { return kind == kZrKindCreatePolyBrep || kind == kZrKindCreateColouredPolyBrep; }

}  // namespace

// Both accepted kinds create the same model class, and the kind is not passed on to it. item is
// null after a refusal.
int ZrRepresentationItem::Create(ZrPolyBrepData* data, int kind, ZrRepresentationItem*& item)
{
    item = nullptr;
    if (!data || !IsPolyBrepKind(kind)) return -1;
    item = new ZrPolyBrepModel(data);
    return 0;
}

int ZrRepresentationItem::CreateByKind(ZrAnyTessData* source, int kind, ZrRepresentationItem*& item)
{
    item = nullptr;
    if (!source || !IsPolyBrepKind(kind)) return -1;
    item = new ZrPolyBrepModel(source);
    return 0;
}

ZrCurve::ZrCurve(ZrgCurve* curve, ZrCurveContext* context) : m_curve(curve), m_context(context)
{
    if (curve) m_range = curve->GetInterval();
}

// Creates a curve limited to a part of the segment: for an interval of 0 to 10, the range 2 to 5
// is accepted and 2 to 11 refused, with no tolerance.
int ZrCurve::CreateFromSegment(ZrgCurve* segment, const ZrgInterval& range, const ZrPtr<ZrCurveContext>& context, ZrCurve*& out)
{
    out = nullptr;
    if (!segment) return -1;
    const ZrgInterval interval = segment->GetInterval();
    // The finiteness tests are needed because comparisons with NaN are false and would let it
    // through.
    if (range.IsEmpty() || !std::isfinite(range.start) || !std::isfinite(range.end) || range.start < interval.start || range.end > interval.end) return -1;
    out = new ZrCurve(segment, context);
    // Replaces the full interval that the constructor has just set.
    out->m_range = range;
    return 0;
}

bool ZrCurve::IsCompositeCurve() const { return m_curve && m_curve->IsKindOf(kZrgKindCompositeCurve); }

void ZrCurve::GetDataList(ZrSArray<ZrMemoryManageableObject*>& list) const { (void)list; }

void ZrPolyBrepModel::GetDataList(ZrSArray<ZrMemoryManageableObject*>& list) const
{
    if (m_tessellation) list.Add(m_tessellation.Get());
}

void ZrBrepModel::GetDataList(ZrSArray<ZrMemoryManageableObject*>& list) const
{
    for (const ZrPtr<ZrMemoryManageableObject>& data : m_data) list.Add(data.Get());
}

// Items that do not override this have no box: the call fails and leaves box untouched.
int ZrRepresentationItem::ComputeBox(ZrgBoundingBox& box, int flags) const
{
    (void)box, (void)flags;
    return -1;
}

int ZrPoint::ComputeBox(ZrgBoundingBox& box, int flags) const
{
    (void)flags;
    if (!m_point) return -1;
    // A point's box has no extent, as both its corners are the point.
    box = ZrgBoundingBox(*m_point, *m_point);
    return 0;
}

int ZrPolyBrepModel::ComputeBox(ZrgBoundingBox& box, int flags) const
{
    (void)flags;
    ZrgBoundingBox tessellationBox;
    // An invalid box counts as failure, and the local box keeps the caller's unchanged in that
    // case.
    if (!m_tessellation || m_tessellation->ComputeBox(tessellationBox, nullptr) != 0 || !tessellationBox.IsValid()) return -1;
    box = tessellationBox;
    return 0;
}
