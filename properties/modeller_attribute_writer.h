#pragma once
// The modeller attributes of an entity in its report: one line per attribute, the set's title and
// the attribute's title joined by "/", then " = " and the value, each line followed by an empty one.
#include "zrkernel/modeller_attributes.h"
#include "zrkernel/writer_data.h"

class ZrRepresentationItem;

// The item's attribute sets through WriteModellerAttributes, when it carries any; 0.
int WriteItemAttributes(const ZrRepresentationItem& item, ZrWriterData* writerData, bool withHeader);

// Writes sets on the report's stream (nothing for writer data that is not a property report's).
// Sets whose title begins with "__PRC_RESERVED_ATTRIBUTE" or "__PRC_EXTERNAL_ATTRIBUTE" are left
// out; withHeader writes the "Attributes :" header before the first set written. 0.
int WriteModellerAttributes(const ZrSArray<ZrModellerAttribute>& sets, ZrWriterData* writerData, bool withHeader);
