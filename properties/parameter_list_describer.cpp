// The report of a parameter list: its own line (a typed value or a name), then its children's names
// and items, one level of indentation deeper each. What is shown comes from the list's callbacks:
// QueryEntry names an entry and answers its display code.
#include <ostream>
#include <string>
#include <vector>

#include "properties/describer_support.h"
#include "properties/entity_describers.h"
#include "zrkernel/parameter_list.h"

namespace {

// Display codes of QueryEntry; any other code shows the entry's own line and its children.
constexpr int kHidden = -1;        // nothing, and the list is not described
constexpr int kChildrenOnly = 1;   // no own line
constexpr int kOwnLineOnly = 2;    // no children
constexpr int kNothing = 3;        // nothing, the list counting as described
constexpr int kNameAndChildren = 4;

// The deepest indentation, in spaces.
constexpr int kDeepestIndentation = 85;

// The indentation of the lines written now: nested lists come back into this describer through the
// kernel's entity writers, so the depth is process-wide.
int gIndentation = 0;

// The lists whose reports are being written, outermost first.
std::vector<const ZrParameterList*> gListsBeingWritten;

// One level deeper while the object lives (no deeper than kDeepestIndentation), back on every
// exit, an exception's included.
class DeeperIndentation {
public:
    DeeperIndentation() : m_saved(gIndentation)
    {
        if (gIndentation < kDeepestIndentation) ++gIndentation;
    }
    ~DeeperIndentation() { gIndentation = m_saved; }
    DeeperIndentation(const DeeperIndentation&) = delete;
    DeeperIndentation& operator=(const DeeperIndentation&) = delete;

private:
    int m_saved;
};

// Marks a list as being written while the object lives.
class ListBeingWritten {
public:
    explicit ListBeingWritten(const ZrParameterList* list) { gListsBeingWritten.push_back(list); }
    ~ListBeingWritten() { gListsBeingWritten.pop_back(); }
    ListBeingWritten(const ListBeingWritten&) = delete;
    ListBeingWritten& operator=(const ListBeingWritten&) = delete;
};

bool IsBeingWritten(const ZrParameterList* list)
{
    for (const ZrParameterList* written : gListsBeingWritten)
        if (written == list) return true;
    return false;
}

void WriteIndentation(ZrosStream& stream) { stream.GetStream() << std::wstring(static_cast<std::size_t>(gIndentation), L' '); }

// The indentation, the text, a line end.
void WriteIndentedLine(ZrosStream& stream, const wchar_t* text)
{
    WriteIndentation(stream);
    stream.GetStream() << text;
    WriteLineEnd(stream);
}

int QueryEntry(const ZrParameterCallbacks& callbacks, const ZrStep* item, ZrString& name)
{
    ZrParameterQuery query;
    query.item = item;
    query.name = &name;
    query.flags = 0;
    query.index = -1;
    return callbacks.QueryEntry(&query);
}

template <class Parameter>
const Parameter* AsParameter(const ZrParameterList& list, int kind)
{
    return list.IsKindOf(kind) ? dynamic_cast<const Parameter*>(&list) : nullptr;
}

// The label the list's enumeration gives the value, or an empty string when there is none.
ZrString EnumerationLabel(const ZrEnumeratedParameter& parameter, const ZrParameterCallbacks& callbacks)
{
    if (parameter.GetEnumerationIdentifier() == 0 || !callbacks.QueryEnumeration) return ZrString();
    ZrEnumerationQuery query(&callbacks, parameter.GetEnumerationIdentifier());
    if (callbacks.QueryEnumeration(&query, 0) != 0) return ZrString();
    for (const ZrEnumerationEntry& entry : query.entries)
        if (entry.value == parameter.GetValue()) return entry.label;
    return ZrString();
}

// "name : value" of a typed parameter; no line for a typed parameter of another kind.
void WriteTypedParameterLine(ZrosStream& stream, const ZrParameterList& list, const ZrParameterCallbacks& callbacks, const ZrString& name)
{
    const wchar_t* shownName = IsEmptyText(name.GetText()) ? L"No name" : name.GetText();
    const auto writeStart = [&] {
        WriteIndentation(stream);
        stream.GetStream() << shownName << L" : ";
    };
    if (const auto* enumerated = AsParameter<ZrEnumeratedParameter>(list, kZrKindEnumeratedParameter)) {
        const ZrString label = EnumerationLabel(*enumerated, callbacks);
        writeStart();
        stream.GetStream() << enumerated->GetValue();
        if (!IsEmptyText(label.GetText())) stream.GetStream() << L" (" << label.GetText() << L") ";
    } else if (const auto* integer = AsParameter<ZrIntegerParameter>(list, kZrKindIntegerParameter)) {
        writeStart();
        stream.GetStream() << integer->GetValue();
    } else if (const auto* real = AsParameter<ZrRealParameter>(list, kZrKindRealParameter)) {
        writeStart();
        stream << real->GetValue();
    } else if (const auto* text = AsParameter<ZrTextParameter>(list, kZrKindTextParameter)) {
        writeStart();
        const wchar_t* value = text->GetValue().GetText();
        stream.GetStream() << (value ? value : L"<Empty>");
    } else {
        return;
    }
    WriteLineEnd(stream);
}

// Each child's name, then its items through their own describers, one level deeper.
void WriteChildren(ZrosStream& stream, const ZrParameterList& list, const ZrParameterCallbacks& callbacks, ZrWriterData* writerData)
{
    const DeeperIndentation childLevel;
    for (const ZrPtr<ZrParameterGroup>& entry : list.GetChildren()) {
        const ZrParameterGroup& child = Required(entry.Get());
        ZrString childName;
        QueryEntry(callbacks, &child, childName);
        if (!IsEmptyText(childName.GetText())) WriteIndentedLine(stream, childName.GetText());
        int count = 0;
        const ZrPtr<ZrStep>* items = child.GetGroupItems(count);
        const DeeperIndentation itemLevel;
        for (int i = 0; i < count; ++i) Required(items[i].Get()).WriteProperties(writerData);
    }
}

}  // namespace

// A list met again inside its own report (parameter lists that hold each other) is not written a
// second time: there it answers -1 and writes nothing, so that the report ends.
int WriteParameterListProperties(const ZrParameterList* list, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!list || !report) return -1;
    const ZrParameterCallbacks* callbacks = list->GetCallbacks();
    if (!callbacks || !callbacks->QueryEntry || IsBeingWritten(list)) return -1;
    const ListBeingWritten beingWritten(list);
    ZrosStream& stream = report.Stream();
    if (gIndentation == 0) WriteLineEnd(stream);

    ZrString name;
    const int code = QueryEntry(*callbacks, list, name);
    if (code == kHidden) return -1;
    if (code == kNothing) return 0;
    if (code == kNameAndChildren) {
        if (!IsEmptyText(name.GetText())) WriteIndentedLine(stream, name.GetText());
    } else if (code != kChildrenOnly) {
        if (list->IsKindOf(kZrKindTypedParameter))
            WriteTypedParameterLine(stream, *list, *callbacks, name);
        else if (!IsEmptyText(name.GetText()))
            WriteIndentedLine(stream, name.GetText());
        if (code == kOwnLineOnly) return 0;
    }
    if (report.Options() & 0x1) return 0;
    WriteChildren(stream, *list, *callbacks, writerData);
    return 0;
}
