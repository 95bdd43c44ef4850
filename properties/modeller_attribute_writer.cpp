// The attribute lines of the reports.
#include "properties/modeller_attribute_writer.h"

#include <ostream>

#include "properties/describer_labels.h"
#include "properties/describer_support.h"
#include "zrkernel/format_time.h"
#include "zrkernel/representation_item.h"
#include "zrmivo/messages.h"
#include "zros/code_page.h"

namespace {

// Sets the modeller keeps for itself.
bool IsReservedSet(const ZrString& title)
{
    return title.Find(L"__PRC_RESERVED_ATTRIBUTE") == 0 || title.Find(L"__PRC_EXTERNAL_ATTRIBUTE") == 0;
}

void WriteText(ZrosStream& stream, const wchar_t* text)
{
    if (text) stream.GetStream() << text;
}

// Reals are written as they are (no unit factor); a time that cannot be formatted is written as its
// number of seconds; a text that is not UTF-8 is read in the narrow code page.
void WriteValue(ZrosStream& stream, const ZrModellerAttributeEntry& entry)
{
    switch (entry.GetType()) {
    case ZrModellerAttributeEntry::kInteger: stream.GetStream() << entry.GetInteger(); break;
    case ZrModellerAttributeEntry::kReal: stream << entry.GetReal(); break;
    case ZrModellerAttributeEntry::kTime: {
        ZrString formatted;
        if (ZrFormatTime(entry.GetTime(), 0, formatted))
            WriteText(stream, formatted.GetText());
        else
            stream.GetStream() << entry.GetTime();
        break;
    }
    case ZrModellerAttributeEntry::kText: {
        const char* text = entry.GetText();
        if (!text) break;
        ZrString decoded;
        Utf8ToZrString(text, decoded);
        if (decoded.GetText())
            WriteText(stream, decoded.GetText());
        else
            stream.GetStream() << ZrOsNarrowToWide(text);
        break;
    }
    default: break;
    }
}

}  // namespace

int WriteItemAttributes(const ZrRepresentationItem& item, ZrWriterData* writerData, bool withHeader)
{
    if (!item.HasModellerAttributes()) return 0;
    if (const ZrArrayOfModellerAttributes* attributes = item.GetModellerAttributes()) WriteModellerAttributes(attributes->GetSets(), writerData, withHeader);
    return 0;
}

int WriteModellerAttributes(const ZrSArray<ZrModellerAttribute>& sets, ZrWriterData* writerData, bool withHeader)
{
    const ZrDescriberReport report(writerData);
    if (!report) return 0;
    ZrosStream& stream = report.Stream();
    bool headerDone = false;
    for (const ZrModellerAttribute& set : sets) {
        const ZrString& setTitle = set.GetTitle();
        if (IsReservedSet(setTitle)) continue;
        if (withHeader && !headerDone) {
            WriteLineEnd(stream);
            WriteLabel(stream, kLabelAttributes);
            stream.GetStream() << L"\r\n" << std::endl;
            headerDone = true;
        }
        const bool hasSetTitle = !IsEmptyText(setTitle.GetText());
        for (const ZrModellerAttributeEntry& entry : set.GetEntries()) {
            const ZrString& key = entry.GetTitle();
            if (hasSetTitle) {
                stream.GetStream() << L" ";
                WriteText(stream, setTitle.GetText());
            }
            if (!IsEmptyText(key.GetText())) {
                if (hasSetTitle) stream.GetStream() << L"/";
                WriteText(stream, key.GetText());
            }
            stream.GetStream() << L" = ";
            WriteValue(stream, entry);
            WriteLineEnd(stream);
            WriteLineEnd(stream);
        }
    }
    return 0;
}
