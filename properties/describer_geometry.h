#pragma once
// The curves and surfaces inside entity reports, written by the curve and surface writers with the
// report's flags, stream and unit factor.
#include "properties/describer_support.h"
#include "zrtolm/surface.h"

class ZrBrepModel;
class ZrCurve;
class ZrRepresentationItem;

// The item as a B-rep model when it is of that kind (1000065), else null.
const ZrBrepModel* AsBrepModel(const ZrRepresentationItem* item);

// A curve item: its geometric curve over its parameter range.
void WriteCurveItem(const ZrDescriberReport& report, const ZrCurve& item);
// A surface (null: the "Unknown type" line).
void WriteReportSurface(const ZrDescriberReport& report, const ZrgSurface* surface);
// The surfaces of the model's faces in face order, nothing between two; faces without one are left out.
void WriteBrepSurfaces(const ZrDescriberReport& report, const ZrBrepModel& model);
