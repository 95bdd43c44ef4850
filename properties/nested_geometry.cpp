// The curves and surfaces nested in another entity, written placed.
#include "properties/nested_geometry.h"

#include "zrmivo/geometry_properties_writers.h"

namespace {

// The copy of geometry moved into the owner's placement, held until the report is written.
template <class Geometry>
ZrPtr<Geometry> PlacedCopy(const Geometry& geometry, const ZrgPlacementRecord* ownerRecord)
{
    Geometry* raw = nullptr;
    geometry.Clone(raw);
    ZrPtr<Geometry> copy(raw);
    if (copy && ownerRecord) {
        const ZrgPlacementRecord record = *ownerRecord;
        copy->Transform(record.placement, &record.scale);
    }
    return copy;
}

}  // namespace

void WriteNestedCurve(const ZrgCurve& curve, const ZrgPlacementRecord* ownerRecord, int flags, ZrosStream& stream, double unit)
{
    const ZrPtr<ZrgCurve> copy = PlacedCopy(curve, ownerRecord);
    WriteCurveProperties(copy, nullptr, flags, stream, unit);
}

void WriteNestedSurface(const ZrgSurface& surface, const ZrgPlacementRecord* ownerRecord, int flags, ZrosStream& stream, double unit)
{
    const ZrPtr<ZrgSurface> copy = PlacedCopy(surface, ownerRecord);
    WriteSurfaceProperties(copy, flags, stream, unit);
}
