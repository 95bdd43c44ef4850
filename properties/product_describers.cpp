// The reports of the product structure (definitions and occurrences, with the number of entities
// they hold and the file they came from) and of named items with their attributes.
#include "properties/describer_labels.h"
#include "properties/describer_support.h"
#include "properties/entity_describers.h"
#include "properties/modeller_attribute_writer.h"
#include "zrkernel/product_occurrence.h"

namespace {

// The kind of entity whose attributes the name report leaves out (no class of this kernel has it).
constexpr int kKindWithoutAttributeLines = 1000901;

void WriteTextLineOf(ZrosStream& stream, const wchar_t* text)
{
    stream.GetStream() << text;
    WriteLineEnd(stream);
}

// The file's name when it has one, the "Information " header, then every information text that is
// not empty. The number of texts is read once; each text is read through the bounds check.
void WriteOriginatingFile(ZrosStream& stream, const ZrOriginatingFile& file)
{
    const ZrString name = file.GetName();
    if (!IsEmptyText(name.GetText())) {
        WriteLabel(stream, kLabelOriginatingFile);
        WriteTextLineOf(stream, name.GetText());
    }
    const ZrSArray<ZrString>& information = file.GetInformation();
    const int count = static_cast<int>(information.GetSize());
    WriteTextLine(stream, kLabelInformation);
    for (int i = 0; i < count; ++i) {
        const wchar_t* text = information[i].GetText();
        if (!IsEmptyText(text)) WriteTextLineOf(stream, text);
    }
}

}  // namespace

// The count line only for a definition that holds entities.
int WriteProductDefinitionProperties(const ZrProductDefinition* definition, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(definition, writerData, ZrTitlePlace::BeforeBaseReport, kLabelProductDefinition,
                                     [](const ZrDescriberReport& report, const ZrProductDefinition& product) {
                                         const int count = product.GetNumberOfEntities();
                                         if (count != 0) WriteCountLine(report.Stream(), kLabelEntityCount, count);
                                         if (const ZrOriginatingFile* file = product.GetOriginatingFile()) WriteOriginatingFile(report.Stream(), *file);
                                     });
}

// The occurrence reports what it inherits: the entity container and the originating file of its
// prototype chain and external-data link. Its attributes come before the count of entities.
int WriteProductOccurenceProperties(const ZrProductOccurrence* occurrence, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(occurrence, writerData, ZrTitlePlace::BeforeBaseReport, kLabelProductOccurrence,
                                     [writerData](const ZrDescriberReport& report, const ZrProductOccurrence& product) {
                                         const ZrPartDefinition* container = product.FindEntityContainer();
                                         const int count = container ? container->GetNumberOfEntities() : 0;
                                         // The kernel copies the sets into the array: no counted reference is ever taken on it.
                                         ZrArrayOfModellerAttributes attributes;
                                         product.GetModellerAttributes(attributes, 1);
                                         WriteModellerAttributes(attributes.GetSets(), writerData, true);
                                         if (count != 0) WriteCountLine(report.Stream(), kLabelEntityCount, count);
                                         if (const ZrOriginatingFile* file = product.GetOriginatingFileRef()) WriteOriginatingFile(report.Stream(), *file);
                                     });
}

// No title and no base report: the name, then the attributes.
int WriteItemNameAndAttributes(const ZrRepresentationItem* item, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!item || !report) return -1;
    if (item->HasName()) {
        WriteLabel(report.Stream(), kLabelName);
        WriteTextLineOf(report.Stream(), item->GetName());
    }
    if (item->HasModellerAttributes() && !item->IsKindOf(kKindWithoutAttributeLines)) WriteItemAttributes(*item, writerData, true);
    return 0;
}
