#pragma once
// The entity describers of the kernel's entity classes, one per writer hook (hook_table.cpp).
// Each writes the entity's report on the report's stream around the kernel's base writer of the
// entity and answers 0; -1 (nothing written) for a null entity, or writer data that is not a
// property report's. Lengths are multiplied by the unit factor; directions and angles are not.
// A kernel list entry that must be there and is not ends a report with ZrStrongAssertFailed (the
// lines before it stay written).
#include "zrkernel/writer_data.h"
#include "zrkernel/writer_hooks.h"

// Solid primitives (solid_primitive_describers.cpp).
int WriteBlockSolidProperties(const ZrBlockSolid* block, ZrWriterData* writerData);
int WriteHollowCylinderSolidProperties(const ZrHollowCylinderSolid* cylinder, ZrWriterData* writerData);
int WriteHollowSphereSolidProperties(const ZrHollowSphereSolid* sphere, ZrWriterData* writerData);
int WriteRightCircularConeSolidProperties(const ZrRightCircularConeSolid* cone, ZrWriterData* writerData);
int WriteRightCircularCylinderSolidProperties(const ZrRightCircularCylinderSolid* cylinder, ZrWriterData* writerData);
int WriteSphereSolidProperties(const ZrSphereSolid* sphere, ZrWriterData* writerData);
int WriteTorusSolidProperties(const ZrTorusSolid* torus, ZrWriterData* writerData);
// The pipe's basis curve is written by the curve writers.
int WritePipeSolidProperties(const ZrPipeSolid* pipe, ZrWriterData* writerData);

// Entities reported by a title line before or after the kernel's base report (title_describers.cpp).
int WriteBooleanResultProperties(const ZrBooleanResult* entity, ZrWriterData* writerData);
int WriteBooleanOperandProperties(const ZrBooleanOperand* entity, ZrWriterData* writerData);
int WriteCoordinateSystemProperties(const ZrCoordinateSystem* entity, ZrWriterData* writerData);
int WriteBrepPrimitiveProperties(const ZrBrepPrimitive* entity, ZrWriterData* writerData);
int WriteDirectTransformationPrimitiveProperties(const ZrDirectTransformationPrimitive* entity, ZrWriterData* writerData);
int WriteImportedSolidProperties(const ZrImportedSolid* entity, ZrWriterData* writerData);
int WriteNotSupportedPrimitiveProperties(const ZrNotSupportedPrimitive* entity, ZrWriterData* writerData);
int WriteOffsetPrimitiveProperties(const ZrOffsetPrimitive* entity, ZrWriterData* writerData);
int WriteTransformationPrimitiveProperties(const ZrTransformationPrimitive* entity, ZrWriterData* writerData);
int WriteSolidReplicaProperties(const ZrSolidReplica* entity, ZrWriterData* writerData);
int WriteProductRelationshipProperties(const ZrProductRelationship* entity, ZrWriterData* writerData);

// Features made of numbered elements; a null element ends the report (feature_describers.cpp).
int WriteChamferProperties(const ZrChamfer* chamfer, ZrWriterData* writerData);
int WriteFilletProperties(const ZrFillet* fillet, ZrWriterData* writerData);
int WriteDraftProperties(const ZrDraft* draft, ZrWriterData* writerData);
int WriteHollowProperties(const ZrHollow* hollow, ZrWriterData* writerData);
int WriteThicknessProperties(const ZrThickness* thickness, ZrWriterData* writerData);

// Solids bounded by other items, whose B-rep surfaces the surface writers write
// (bounded_solid_describers.cpp). A missing closed item, half-space boundary (or one of another
// kind), mirror plane or projected item ends the report after the title.
int WriteClosePrimitiveProperties(const ZrClosePrimitive* primitive, ZrWriterData* writerData);
int WriteFromUntilProperties(const ZrFromUntil* fromUntil, ZrWriterData* writerData);
int WriteHalfSpaceSolidAgreedProperties(const ZrHalfSpaceSolidAgreed* halfSpace, ZrWriterData* writerData);
int WriteHalfSpaceSolidWithPointProperties(const ZrHalfSpaceSolidWithPoint* halfSpace, ZrWriterData* writerData);
int WriteMirrorTransformationPrimitiveProperties(const ZrMirrorTransformationPrimitive* mirror, ZrWriterData* writerData);
int WriteProjectionPrimitiveProperties(const ZrProjectionPrimitive* projection, ZrWriterData* writerData);

// Swept and generated solids with their curves and planes (swept_solid_describers.cpp). A truncated
// prism without one of its planes ends the report before its title.
int WriteSolidOfLinearExtrusionProperties(const ZrSolidOfLinearExtrusion* extrusion, ZrWriterData* writerData);
int WriteSolidOfRevolutionProperties(const ZrSolidOfRevolution* revolution, ZrWriterData* writerData);
int WriteTruncatedPrismSolidProperties(const ZrTruncatedPrismSolid* prism, ZrWriterData* writerData);
int WriteSgenProperties(const ZrSgen* sgen, ZrWriterData* writerData);
int WriteSweepProperties(const ZrSweep* sweep, ZrWriterData* writerData);
int WriteVvolProperties(const ZrVvol* vvol, ZrWriterData* writerData);

// Geometric items; the B-rep model, the curve item, the point and the faceted solid add their
// extent to the report's box (geometric_item_describers.cpp).
int WriteBrepProperties(const ZrBrepModel* model, ZrWriterData* writerData);
int WriteCurveItemProperties(const ZrCurve* curve, ZrWriterData* writerData);
int WritePointProperties(const ZrPoint* point, ZrWriterData* writerData);
int WriteFacetedSolidProperties(const ZrFacetedSolid* solid, ZrWriterData* writerData);
int WriteGeometricSetProperties(const ZrGeometricSet* set, ZrWriterData* writerData);
int WritePlaneProperties(const ZrPlane* plane, ZrWriterData* writerData);

// A face with its basis surface and its trim loops (face_describer.cpp).
int WriteFaceProperties(const ZrFace* face, ZrWriterData* writerData);

// A parameter list with its typed values and nested children (parameter_list_describer.cpp); -1
// when the list has no entry callback or the callback hides it.
int WriteParameterListProperties(const ZrParameterList* list, ZrWriterData* writerData);

// Product structure and named items (product_describers.cpp).
int WriteProductDefinitionProperties(const ZrProductDefinition* definition, ZrWriterData* writerData);
int WriteProductOccurenceProperties(const ZrProductOccurrence* occurrence, ZrWriterData* writerData);
int WriteItemNameAndAttributes(const ZrRepresentationItem* item, ZrWriterData* writerData);
