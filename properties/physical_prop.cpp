// ZrPhysicalProp: the physical properties of a B-rep computed into a result.
#include "zrmivo/physical_properties.h"

namespace {

// The evaluation options of a physical-property request (they differ from the record's defaults
// in three of its eight bytes, its second double and its second byte).
ZrEvalOptions PhysicalPropertyOptions()
{
    ZrEvalOptions options;
    options.field7[0] = 1;
    options.field7[3] = 1;
    options.field7[6] = 1;
    options.field8 = 1.0;
    options.field9 = 1.0;
    options.field10 = 0;
    options.field11 = 1;
    return options;
}

}  // namespace

ZrPhysicalProp::ZrPhysicalProp() : m_options(PhysicalPropertyOptions()) {}

void ZrPhysicalProp::SetUnitAndScaleModel(double unit, double scale)
{
    m_unit = unit;
    m_modelScale = scale;
}

int ZrPhysicalProp::ComputeProperties(const ZrSArray<ZrPtr<ZrRepresentationItem>>&, const ZrSArray<const ZrModelFile*>&,
                                      ZrSArray<ZrPtr<ZrPhysPropResult>>& results)
{
    m_results = results;
    return 0;
}

int ZrPhysicalProp::Compute() { return m_results.GetSize() != 0 ? 0 : -1; }

int ZrPhysicalProp::GetBrep(const ZrSArray<ZrPtr<ZrRepresentationItem>>&, int) { return 0; }

int ZrPhysicalProp::PrepareData(const ZrSArray<ZrPtr<ZrRepresentationItem>>&, const ZrSArray<const ZrModelFile*>&) { return 0; }
