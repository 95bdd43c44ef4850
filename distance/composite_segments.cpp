// The segments of a composite curve and the best result over them.
#include "distance/composite_segments.h"

CompositeSegments::CompositeSegments(const ZrCurve& item) : m_item(item)
{
    if (!item.IsCompositeCurve()) return;
    const ZrCurveGeometry geometry(item);
    const ZrgCompositeCurve* composite = DynamicCast<ZrgCompositeCurve>(geometry.curve, kZrgKindCompositeCurve);
    if (!composite || composite->GetSegments(geometry.range, m_curves, m_ranges, 0) != 0) return;
    m_context = geometry.context;
    m_valid = true;
}

int CompositeSegments::MakeSegment(unsigned index, ZrPtr<ZrCurve>& out) const
{
    out = nullptr;
    ZrPtr<ZrCurveContext> context;
    ZrMakeCurveContext(m_context, context);
    ZrCurve* segment = nullptr;
    if (ZrCurve::CreateFromSegment(m_curves[index], m_ranges[index], context, segment) != 0 || !segment) return -1;
    out = segment;
    out->SetTransformation(m_item);
    return 0;
}

void BestSegmentResults::Offer(const ZrSArray<ZrDistanceResult>& segmentResults)
{
    for (const ZrDistanceResult& result : segmentResults) {
        const double d = result.Result();
        if (d < m_minimum || (m_tie == SegmentTie::LaterTakes && d == m_minimum)) {
            m_minimum = d;
            m_results = segmentResults;
        }
    }
}
