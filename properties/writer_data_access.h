#pragma once
// What an entity describer reads of the writer data the kernel hands it: the host's report stream,
// the writer flags and the unit factor, which the host itself has no accessor for.
#include "zrmivo/writer_data_properties.h"

class ZrPropertiesWriterAccess {
public:
    static ZrosStream& Stream(const ZrWriterDataProperties& data) { return *data.m_stream; }
    static int Options(const ZrWriterDataProperties& data) { return data.m_options; }
    static double UnitFactor(const ZrWriterDataProperties& data) { return data.m_unitFactor; }
    // Tests of the scaled lines set the factor that nothing in the library changes.
    static void SetUnitFactorForTesting(ZrWriterDataProperties& data, double unitFactor) { data.m_unitFactor = unitFactor; }
};

// The report's writer data behind the kernel's writer data, or null when writerData is null or is
// not a property report's (a host may pass writer data of its own).
inline ZrWriterDataProperties* ZrPropertiesWriterData(ZrWriterData* writerData) { return dynamic_cast<ZrWriterDataProperties*>(writerData); }
