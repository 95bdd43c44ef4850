// ZrWriterDataProperties: installs the property writers on construction, removes them on destruction.
#include "zrmivo/writer_data_properties.h"

ZrWriterDataProperties::ZrWriterDataProperties(ZrosStream& stream, int options) : ZrWriterData(0), m_stream(&stream), m_options(options)
{
    LoadPropertiesWriter();
}

ZrWriterDataProperties::~ZrWriterDataProperties() { UnloadPropertiesWriter(); }
