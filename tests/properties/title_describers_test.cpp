// The entities reported by a title line alone (the kernel's base writers write nothing here).
#include <gtest/gtest.h>

#include <functional>

#include "describer_report.h"
#include "zrkernel/coordinate_system.h"
#include "zrkernel/solid_primitives.h"
#include "zrkernel/step_entities.h"

namespace {

struct TitleCase {
    std::function<int(ZrTestReport&)> write;
    const wchar_t* expected;
};

template <class Entity>
std::function<int(ZrTestReport&)> Writer()
{
    return [](ZrTestReport& report) { return report.Write(Entity()); };
}

TEST(TitleDescribers, EachEntityWritesItsTitle)
{
    const TitleCase cases[] = {
        {Writer<ZrBooleanResult>(), L"BOOLEAN RESULT\r\n"},
        {Writer<ZrBooleanOperand>(), L"BOOLEAN OPERAND\r\n"},
        {Writer<ZrCoordinateSystem>(), L"COORDINATE SYSTEM\r\n"},
        {Writer<ZrBrepPrimitive>(), L"BREP PRIMITIVE\r\n"},
        {Writer<ZrDirectTransformationPrimitive>(), L"DIRECT TRANSFORMATION PRIMITIVE\r\n"},
        {Writer<ZrImportedSolid>(), L"IMPORTED SOLID\r\n"},
        {Writer<ZrNotSupportedPrimitive>(), L"NOT SUPPORTED PRIMITIVE\r\n"},
        {Writer<ZrOffsetPrimitive>(), L"OFFSET PRIMITIVE\r\n"},
        {Writer<ZrTransformationPrimitive>(), L"TRANSFORMATION PRIMITIVE\r\n"},
        {Writer<ZrSolidReplica>(), L"SOLID REPLICA\r\n"},
        {Writer<ZrProductRelationship>(), L"PRODUCT RELATIONSHIP\r\n"},
    };
    for (const TitleCase& c : cases) {
        ZrTestReport report;
        EXPECT_EQ(c.write(report), 0) << c.expected;
        EXPECT_EQ(report.Text(), c.expected);
    }
}

}  // namespace
