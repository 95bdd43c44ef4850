#pragma once
// The extents that describers add to the report's box: an item's stored tessellation, the exact
// geometry of a B-rep and single points. The exact and point boxes are taken in the box frame: an
// entity point p goes to axis⁻¹(placement(p)), placement and axis being the writer data's
// CurrentPlacement and CurrentAxis.
#include "zrmivo/writer_data_properties.h"
#include "zrtolm/bounding_box.h"

class ZrBrepData;
class ZrBrepModel;
class ZrMemoryManageableObject;
class ZrPoint;
class ZrRepresentationItem;
class ZrgObjectWithAdditionalData;
class ZrgSurface;

using ZrReportPropMatrix = ZrWriterDataProperties::ZrPropMatrix;

// The tessellation that the item's tessellation attribute holds (kept by the attribute), or null
// when the item has none.
ZrMemoryManageableObject* GetTessellationAttribute(const ZrgObjectWithAdditionalData& item);

// box := the box of item's tessellation (of its face *faceIndex when faceIndex is given) under the
// item's transformation; empty when the item (null allowed) has no tessellation of a known kind.
// A negative face index, or a null entry of a tessellation array, throws ZrStrongAssertFailed.
void AddTessellationBox(const ZrRepresentationItem* item, ZrgBoundingBox* box, const int* faceIndex);

// True when a coordinate of the box has a magnitude of at least 1e8.
bool IsBoxTooLarge(const ZrgBoundingBox& box);

// ComputeBrepBox on the model's exact data; a model without exact data throws ZrStrongAssertFailed.
// False.
bool AddBrepBox(const ZrBrepModel& model, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box);

// box := the exact box of data in the box frame: its vertices, the boxes of its edge curves and of
// its face surfaces (each moved into the box frame on a copy of the topology; a curve or surface
// that cannot be moved there adds nothing), times the data's scale when that is not 1. Data
// without topology leaves box untouched. False.
bool ComputeBrepBox(const ZrBrepData* data, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box);

// box := the box of the control points of a B-spline surface (kind 15002), empty without points;
// excluded := whether the surface is left out of boxes. 0; -1 for another kind (box empty).
int ComputeBSplineSurfaceBox(const ZrgSurface* surface, ZrgBoundingBox* box, bool* excluded);

// Adds the point's position, in the box frame, to box. False (box untouched) for a point without
// coordinates.
bool AddPointToBox(const ZrPoint& point, const ZrReportPropMatrix& placement, const ZrReportPropMatrix& axis, ZrgBoundingBox* box);
