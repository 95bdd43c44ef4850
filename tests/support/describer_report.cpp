#include "describer_report.h"

#include <gtest/gtest.h>

#include "properties/writer_data_access.h"

ZrTestReport::ZrTestReport(int options, double unitFactor) : stream(out), data(stream, options)
{
    ZrPropertiesWriterAccess::SetUnitFactorForTesting(data, unitFactor);
}

std::wstring ZrTestReport::Take()
{
    std::wstring text = out.str();
    out.str(std::wstring());
    return text;
}

ZrWriterDataProperties::ZrPropMatrix MakeReportMatrix(const ZrgVector3d& origin, const ZrgVector3d& xAxis, const ZrgVector3d& yAxis, bool mirror,
                                                      double scale)
{
    return ZrWriterDataProperties::ZrPropMatrix(ZrgAxis2Placement(origin, Cross(xAxis, yAxis), yAxis, xAxis), mirror, scale, {1.0, 1.0, 1.0});
}

void ExpectReportBox(const ZrgBoundingBox& box, const ZrgVector3d& min, const ZrgVector3d& max, const char* what)
{
    constexpr double kTolerance = 1e-6;
    ASSERT_TRUE(box.IsValid()) << what;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.min.Data()[i], min.Data()[i], kTolerance) << what << ": min " << i;
        EXPECT_NEAR(box.max.Data()[i], max.Data()[i], kTolerance) << what << ": max " << i;
    }
}
