#pragma once
// What the entity describers share: the report they write into (the writer data behind the
// kernel's, with its stream, flags and unit factor) and the line groups several of them write.
#include "properties/report_text.h"
#include "properties/writer_data_access.h"
#include "zrkernel/solid_item.h"
#include "zrkernel/writer_data.h"
#include "zrtolm/strong_assert.h"
#include "zrtolm/vector3d.h"

class ZrDescriberReport {
public:
    explicit ZrDescriberReport(ZrWriterData* writerData) : m_data(ZrPropertiesWriterData(writerData)) {}

    // False for a null writer data or one that is not a property report's: the describer answers -1.
    explicit operator bool() const { return m_data != nullptr; }

    ZrWriterDataProperties& Data() const { return *m_data; }
    ZrosStream& Stream() const { return ZrPropertiesWriterAccess::Stream(*m_data); }
    int Options() const { return ZrPropertiesWriterAccess::Options(*m_data); }
    double Unit() const { return ZrPropertiesWriterAccess::UnitFactor(*m_data); }

private:
    ZrWriterDataProperties* m_data;
};

// The three doubles an entity's GetDirection points at.
inline ZrgVector3d DirectionOf(const double* direction) { return {direction[0], direction[1], direction[2]}; }

// A point in running form ended by the bare L"\r\n", as the entity reports write their positions,
// directions and axes: the coordinates multiplied by factor.
inline void WriteRunningPointCrLf(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& point, double factor)
{
    WriteRunningPoint(stream, label, point, factor);
    WriteCrLf(stream);
}

// The label, the integer through the stream's own insertion, a line end.
template <class Integer>
void WriteCountLine(ZrosStream& stream, const ZrReportLabel& label, Integer count)
{
    WriteLabel(stream, label);
    stream.GetStream() << count;
    WriteLineEnd(stream);
}

// The object a kernel list entry must hold; a null entry ends the report with ZrStrongAssertFailed.
template <class T>
T& Required(T* object)
{
    if (!object) ThrowStrongAssertFailed();
    return *object;
}

// A text of the kernel counts as empty when it is null or its first character is 0.
inline bool IsEmptyText(const wchar_t* text) { return !text || !*text; }

// Where an entity report's title stands against the kernel's base report.
enum class ZrTitlePlace { AfterBaseReport, BeforeBaseReport };

// The frame of most entity reports: the kernel's base report of the entity (the writer of class
// Base: ZrStep, ZrSolidItem or ZrGeometricItem) and the title in the order place gives, then the
// describer's own lines, writeLines(report, entity). -1 (nothing written) for a null entity or
// writer data that is not a property report's; else 0.
template <class Base, class Entity, class WriteLines>
int WriteEntityReport(const Entity* entity, ZrWriterData* writerData, ZrTitlePlace place, const ZrReportLabel& title, WriteLines writeLines)
{
    const ZrDescriberReport report(writerData);
    if (!entity || !report) return -1;
    if (place == ZrTitlePlace::AfterBaseReport) entity->Base::WriteProperties(writerData);
    WriteTextLine(report.Stream(), title);
    if (place == ZrTitlePlace::BeforeBaseReport) entity->Base::WriteProperties(writerData);
    writeLines(report, *entity);
    return 0;
}

// The report of solid primitives and features: the solid items' base report, the title, then
// writeLines(report, solid).
template <class Solid, class WriteLines>
int WriteSolidReport(const Solid* solid, ZrWriterData* writerData, const ZrReportLabel& title, WriteLines writeLines)
{
    return WriteEntityReport<ZrSolidItem>(solid, writerData, ZrTitlePlace::AfterBaseReport, title, writeLines);
}

// The own lines of a report that is its title alone: none.
inline constexpr auto kNoMoreLines = [](const ZrDescriberReport&, const auto&) {};
