#pragma once
// A property report for the describer tests: the library's describers installed on a fresh wide
// stream with the writer flags and the unit factor a test asks for.
#include <sstream>
#include <string>

#include "zrkernel/os_stream.h"
#include "zrmivo/writer_data_properties.h"
#include "zrtolm/bounding_box.h"

struct ZrTestReport {
    explicit ZrTestReport(int options = 0, double unitFactor = 1.0);

    // The entity's report through its kernel writer (the hook of its class): the writer's result.
    template <class Entity>
    int Write(const Entity& entity)
    {
        return entity.WriteProperties(&data);
    }
    // The text written so far; Take also empties the stream.
    std::wstring Text() const { return out.str(); }
    std::wstring Take();

    std::wostringstream out;
    ZrosStream stream;
    ZrWriterDataProperties data;
};

// A writer data matrix: origin, the X and Y axes (Z = X x Y), mirror and scale.
ZrWriterDataProperties::ZrPropMatrix MakeReportMatrix(const ZrgVector3d& origin, const ZrgVector3d& xAxis, const ZrgVector3d& yAxis, bool mirror,
                                                      double scale);

// Expects a valid box of corners min and max within 1e-6 (model units); what names the case.
void ExpectReportBox(const ZrgBoundingBox& box, const ZrgVector3d& min, const ZrgVector3d& max, const char* what = "");
