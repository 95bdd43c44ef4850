// The entities whose report is the kernel's base report and one title line: the coordinate system
// and the product relationship write their title first, the others after the base report.
#include "properties/describer_labels.h"
#include "properties/describer_support.h"
#include "properties/entity_describers.h"
#include "zrkernel/coordinate_system.h"
#include "zrkernel/solid_primitives.h"
#include "zrkernel/step_entities.h"

namespace {

constexpr ZrTitlePlace kAfter = ZrTitlePlace::AfterBaseReport;
constexpr ZrTitlePlace kBefore = ZrTitlePlace::BeforeBaseReport;

}  // namespace

int WriteBooleanResultProperties(const ZrBooleanResult* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(entity, writerData, kAfter, kLabelBooleanResult, kNoMoreLines);
}

int WriteBooleanOperandProperties(const ZrBooleanOperand* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(entity, writerData, kAfter, kLabelBooleanOperand, kNoMoreLines);
}

int WriteCoordinateSystemProperties(const ZrCoordinateSystem* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(entity, writerData, kBefore, kLabelCoordinateSystem, kNoMoreLines);
}

int WriteBrepPrimitiveProperties(const ZrBrepPrimitive* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelBrepPrimitive, kNoMoreLines);
}

int WriteDirectTransformationPrimitiveProperties(const ZrDirectTransformationPrimitive* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelDirectTransformationPrimitive, kNoMoreLines);
}

int WriteImportedSolidProperties(const ZrImportedSolid* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelImportedSolid, kNoMoreLines);
}

int WriteNotSupportedPrimitiveProperties(const ZrNotSupportedPrimitive* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelNotSupportedPrimitive, kNoMoreLines);
}

int WriteOffsetPrimitiveProperties(const ZrOffsetPrimitive* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelOffsetPrimitive, kNoMoreLines);
}

int WriteTransformationPrimitiveProperties(const ZrTransformationPrimitive* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrSolidItem>(entity, writerData, kAfter, kLabelTransformationPrimitive, kNoMoreLines);
}

// The generic step writer, not the solid items' one, gives the replica's base report.
int WriteSolidReplicaProperties(const ZrSolidReplica* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(entity, writerData, kAfter, kLabelSolidReplica, kNoMoreLines);
}

int WriteProductRelationshipProperties(const ZrProductRelationship* entity, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrStep>(entity, writerData, kBefore, kLabelProductRelationship, kNoMoreLines);
}
