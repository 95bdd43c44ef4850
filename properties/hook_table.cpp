// The hook table: which describer each of the kernel's writer hooks holds while reports are
// installed. Rows follow the kernel's list of hooks; hooks without a row stay empty.
#include "properties/describers.h"
#include "properties/entity_describers.h"
#include "zrkernel/product_occurrence.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/set.h"
#include "zrkernel/surface_item.h"
#include "zrkernel/writer_hooks.h"
#include "zrmivo/writer_data_properties.h"

int LoadPropertiesWriter()
{
    ResetPropertiesWriterHooks();
    BlockSolidPropertiesWriterHook = WriteBlockSolidProperties;
    BooleanResultPropertiesWriterHook = WriteBooleanResultProperties;
    BrepPropertiesWriterHook = WriteBrepProperties;
    BrepPrimitivePropertiesWriterHook = WriteBrepPrimitiveProperties;
    PropertiesWriterHook5294 = WriteNoProperties<ZrPartDefinition>;
    ChamferPropertiesWriterHook = WriteChamferProperties;
    ClosePrimitivePropertiesWriterHook = WriteClosePrimitiveProperties;
    CoordinateSystemPropertiesWriterHook = WriteCoordinateSystemProperties;
    BooleanOperandPropertiesWriterHook = WriteBooleanOperandProperties;
    CurveItemPropertiesWriterHook = WriteCurveItemProperties;
    DirectTransformationPrimitivePropertiesWriterHook = WriteDirectTransformationPrimitiveProperties;
    DraftPropertiesWriterHook = WriteDraftProperties;
    ParameterListPropertiesWriterHook = WriteParameterListProperties;
    FilletPropertiesWriterHook = WriteFilletProperties;
    FromUntilPropertiesWriterHook = WriteFromUntilProperties;
    HalfSpaceSolidAgreedPropertiesWriterHook = WriteHalfSpaceSolidAgreedProperties;
    HalfSpaceSolidWithPointPropertiesWriterHook = WriteHalfSpaceSolidWithPointProperties;
    HollowPropertiesWriterHook = WriteHollowProperties;
    HollowCylinderSolidPropertiesWriterHook = WriteHollowCylinderSolidProperties;
    HollowSphereSolidPropertiesWriterHook = WriteHollowSphereSolidProperties;
    ImportedSolidPropertiesWriterHook = WriteImportedSolidProperties;
    MirrorTransformationPrimitivePropertiesWriterHook = WriteMirrorTransformationPrimitiveProperties;
    PropertiesWriterHook5333 = WriteNoProperties<ZrShellBasedSurfaceModel>;
    FacePropertiesWriterHook = WriteFaceProperties;
    NotSupportedPrimitivePropertiesWriterHook = WriteNotSupportedPrimitiveProperties;
    OffsetPrimitivePropertiesWriterHook = WriteOffsetPrimitiveProperties;
    PipeSolidPropertiesWriterHook = WritePipeSolidProperties;
    PlanePropertiesWriterHook = WritePlaneProperties;
    PointPropertiesWriterHook = WritePointProperties;
    FacetedSolidPropertiesWriterHook = WriteFacetedSolidProperties;
    ProductDefinitionPropertiesWriterHook = WriteProductDefinitionProperties;
    ProductOccurencePropertiesWriterHook = WriteProductOccurenceProperties;
    ProductRelationshipPropertiesWriterHook = WriteProductRelationshipProperties;
    ProjectionPrimitivePropertiesWriterHook = WriteProjectionPrimitiveProperties;
    PropertiesWriterHook5349 = WriteGenericItemProperties<ZrSet>;
    PropertiesWriterHook5350 = WriteNoProperties<ZrPolyBrepModel>;
    RightCircularConeSolidPropertiesWriterHook = WriteRightCircularConeSolidProperties;
    RightCircularCylinderSolidPropertiesWriterHook = WriteRightCircularCylinderSolidProperties;
    GeometricSetPropertiesWriterHook = WriteGeometricSetProperties;
    SgenPropertiesWriterHook = WriteSgenProperties;
    SolidOfLinearExtrusionPropertiesWriterHook = WriteSolidOfLinearExtrusionProperties;
    SolidOfRevolutionPropertiesWriterHook = WriteSolidOfRevolutionProperties;
    SolidReplicaPropertiesWriterHook = WriteSolidReplicaProperties;
    SphereSolidPropertiesWriterHook = WriteSphereSolidProperties;
    ItemNameAndAttributesPropertiesWriterHook = WriteItemNameAndAttributes;
    SweepPropertiesWriterHook = WriteSweepProperties;
    ThicknessPropertiesWriterHook = WriteThicknessProperties;
    TorusSolidPropertiesWriterHook = WriteTorusSolidProperties;
    TransformationPrimitivePropertiesWriterHook = WriteTransformationPrimitiveProperties;
    TruncatedPrismSolidPropertiesWriterHook = WriteTruncatedPrismSolidProperties;
    VvolPropertiesWriterHook = WriteVvolProperties;
    return 0;
}

int UnloadPropertiesWriter() { return ResetPropertiesWriterHooks(); }
