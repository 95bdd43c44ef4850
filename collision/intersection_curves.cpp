// The curve items of the intersection segments: polylines chained where their ends meet.
#include "collision/intersection_segments.h"
#include "zrmivo/collision_result.h"

#include "zrkernel/representation_item.h"
#include "zrtolm/polyline.h"

unsigned AddIntersectionCurves(const ZrIntersectionSegments& segments, double tolerance, ZrCollisionResult& result)
{
    ZrSArray<ZrPtr<ZrgCurve>> pieces;
    pieces.Alloc(segments.GetSize());
    for (const ZrIntersectionSegment& segment : segments) {
        ZrgCurve* piece = nullptr;
        if (ZrgPolyLine::CreateSegment(ZrgVector3d(segment.start), ZrgVector3d(segment.end), 3, piece) == 0) pieces.Add(ZrPtr<ZrgCurve>(piece));
    }
    // Pieces whose ends meet within the tolerance come back as one polyline; when chaining fails
    // each piece is reported on its own.
    ZrSArray<ZrPtr<ZrgCurve>> chained;
    const bool joined = pieces.GetSize() >= 2 && ZrgChainCurves(pieces, tolerance, chained) == 0;
    const ZrSArray<ZrPtr<ZrgCurve>>& curves = joined ? chained : pieces;
    for (const ZrPtr<ZrgCurve>& curve : curves) result.AddCurveResult(ZrPtr<ZrRepresentationItem>(new ZrCurve(curve.Get(), 0)));
    return curves.GetSize();
}
