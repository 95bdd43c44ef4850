#pragma once
// The fixed texts of the entity reports: message keys with their default texts, written exactly as
// they stand here (trailing blanks included). Texts the curve and surface reports share with them
// (", y = ", "BASIS SURFACE INFORMATION", "BASIS CURVE INFORMATION", "PLANE") are in report_labels.h.
#include "properties/report_text.h"

// Positions, directions and dimensions of solids.
inline constexpr ZrReportLabel kLabelPointX{L"STEP:400", L"Point : x = "};
inline constexpr ZrReportLabel kLabelPositionX{L"STEP:425", L"Position : x = "};
inline constexpr ZrReportLabel kLabelDirectionX{L"STEP:426", L"Direction : x = "};
inline constexpr ZrReportLabel kLabelCenterX{L"STEP:421", L"Center : x = "};
inline constexpr ZrReportLabel kLabelOriginX{L"STEP:437", L"Origin: x = "};
inline constexpr ZrReportLabel kLabelXAxisX{L"STEP:438", L"X Axis : x = "};
inline constexpr ZrReportLabel kLabelYAxisX{L"STEP:439", L"Y Axis : x = "};
inline constexpr ZrReportLabel kLabelZAxisX{L"STEP:459", L"Z Axis : x = "};
inline constexpr ZrReportLabel kLabelHeight{L"STEP:427", L"Height = "};
inline constexpr ZrReportLabel kLabelRadiusValue{L"STEP:422", L"Radius = "};
inline constexpr ZrReportLabel kLabelRadin{L"STEP:431", L"Radin = "};
inline constexpr ZrReportLabel kLabelRadout{L"STEP:423", L"Radout = "};
inline constexpr ZrReportLabel kLabelDepth{L"STEP:447", L"Depth = "};

// Solid primitives.
inline constexpr ZrReportLabel kLabelBlockSolid{L"STEP:435", L"BLOCK SOLID"};
inline constexpr ZrReportLabel kLabelBlockAxisSystem{L"STEP:436", L"Axis System : "};
inline constexpr ZrReportLabel kLabelBlock{L"STEP:440", L"Block : "};
inline constexpr ZrReportLabel kLabelXDimension{L"STEP:441", L"X Dimension = "};
inline constexpr ZrReportLabel kLabelYDimension{L"STEP:442", L"Y Dimension = "};
inline constexpr ZrReportLabel kLabelZDimension{L"STEP:443", L"Z Dimension = "};
inline constexpr ZrReportLabel kLabelHollowCylinderSolid{L"STEP:430", L"HOLLOW CYLINDER SOLID"};
inline constexpr ZrReportLabel kLabelHollowSphereSolid{L"STEP:420", L"HOLLOW SPHERE SOLID"};
inline constexpr ZrReportLabel kLabelConeSolid{L"STEP:424", L"RIGHT CIRCULAR CONE SOLID"};
inline constexpr ZrReportLabel kLabelSemiAngleValue{L"STEP:428", L"SemiAngle = "};
inline constexpr ZrReportLabel kLabelCylinderSolid{L"STEP:429", L"RIGHT CIRCULAR CYLINDER SOLID"};
inline constexpr ZrReportLabel kLabelSphereSolid{L"STEP:632", L"SPHERE SOLID"};
inline constexpr ZrReportLabel kLabelTorusSolid{L"STEP:432", L"TORUS SOLID"};
inline constexpr ZrReportLabel kLabelMinorRadiusValue{L"STEP:433", L"MinorRadius = "};
inline constexpr ZrReportLabel kLabelMajorRadiusValue{L"STEP:434", L"MajorRadius = "};
inline constexpr ZrReportLabel kLabelPipeSolid{L"STEP:444", L"PIPE SOLID"};

// Entities reported by their title alone.
inline constexpr ZrReportLabel kLabelBooleanResult{L"STEP:414", L"BOOLEAN RESULT"};
inline constexpr ZrReportLabel kLabelBooleanOperand{L"STEP:413", L"BOOLEAN OPERAND"};
inline constexpr ZrReportLabel kLabelCoordinateSystem{L"STEP:863", L"COORDINATE SYSTEM"};
inline constexpr ZrReportLabel kLabelBrepPrimitive{L"STEP:497", L"BREP PRIMITIVE"};
inline constexpr ZrReportLabel kLabelDirectTransformationPrimitive{L"STEP:512", L"DIRECT TRANSFORMATION PRIMITIVE"};
inline constexpr ZrReportLabel kLabelImportedSolid{L"STEP:506", L"IMPORTED SOLID"};
inline constexpr ZrReportLabel kLabelNotSupportedPrimitive{L"STEP:499", L"NOT SUPPORTED PRIMITIVE"};
inline constexpr ZrReportLabel kLabelOffsetPrimitive{L"STEP:498", L"OFFSET PRIMITIVE"};
inline constexpr ZrReportLabel kLabelTransformationPrimitive{L"STEP:511", L"TRANSFORMATION PRIMITIVE"};
inline constexpr ZrReportLabel kLabelSolidReplica{L"STEP:505", L"SOLID REPLICA"};

// Features made of elements.
inline constexpr ZrReportLabel kLabelElement{L"STEP:462", L"ELEMENT "};
inline constexpr ZrReportLabel kLabelChamfer{L"STEP:634", L"CHAMFER"};
inline constexpr ZrReportLabel kLabelChamferCount{L"STEP:461", L"Number of Chamfer Elements ="};
inline constexpr ZrReportLabel kLabelChamferTwoDistances{L"STEP:463", L"Chamfer Type : TWO DISTANCES"};
inline constexpr ZrReportLabel kLabelChamferDistanceAngle{L"STEP:464", L"Chamfer Type : DISTANCE ANGLE"};
inline constexpr ZrReportLabel kLabelChamferUnknownType{L"STEP:465", L"Unknown Chamfer Type"};
inline constexpr ZrReportLabel kLabelModeError{L"STEP:466", L"Propagation Mode : MODEERROR"};
inline constexpr ZrReportLabel kLabelModeAutomatic{L"STEP:467", L"Propagation Mode : AUTOMATIC"};
inline constexpr ZrReportLabel kLabelModeManual{L"STEP:468", L"Propagation Mode : MANUAL"};
inline constexpr ZrReportLabel kLabelChamferUnknownMode{L"STEP:469", L"Unknown Chamfer Propagation Mode"};
inline constexpr ZrReportLabel kLabelOffset1{L"STEP:470", L"Offset1 = "};
inline constexpr ZrReportLabel kLabelOffset2{L"STEP:471", L"Offset2 = "};
inline constexpr ZrReportLabel kLabelFillet{L"STEP:472", L"FILLET"};
inline constexpr ZrReportLabel kLabelFilletCount{L"STEP:473", L"Number of Fillet Elements = "};
inline constexpr ZrReportLabel kLabelFilletSimpleFaceFace{L"STEP:474", L"Fillet Type : SIMPLE FACE FACE"};
inline constexpr ZrReportLabel kLabelFilletSimple{L"STEP:475", L"Fillet Type : SIMPLE"};
inline constexpr ZrReportLabel kLabelFilletFaceFace{L"STEP:476", L"Fillet Type : FACE FACE"};
inline constexpr ZrReportLabel kLabelFilletRoundCorner{L"STEP:477", L"Fillet Type : ROUND CORNER"};
inline constexpr ZrReportLabel kLabelFilletTriTangent{L"STEP:478", L"Fillet Type : TRI TANGENT"};
inline constexpr ZrReportLabel kLabelFilletVariableRadius{L"STEP:479", L"Fillet Type : VARIABLE RADIUS"};
inline constexpr ZrReportLabel kLabelFilletUnknownType{L"STEP:480", L"Unknown Fillet Type"};
inline constexpr ZrReportLabel kLabelFilletUnknownMode{L"STEP:481", L"Unknown Fillet Propagation Mode"};
inline constexpr ZrReportLabel kLabelDraft{L"STEP:507", L"DRAFT"};
inline constexpr ZrReportLabel kLabelDraftCount{L"STEP:508", L"Number of Draft Elements = "};
inline constexpr ZrReportLabel kLabelAngle{L"STEP:509", L"Angle = "};
inline constexpr ZrReportLabel kLabelVectorX{L"STEP:510", L"Vector : x = "};
inline constexpr ZrReportLabel kLabelHollow{L"STEP:485", L"HOLLOW"};
inline constexpr ZrReportLabel kLabelHollowCount{L"STEP:486", L"Number of Hollow Elements = "};
inline constexpr ZrReportLabel kLabelThickness{L"STEP:482", L"THICKNESS"};
inline constexpr ZrReportLabel kLabelThicknessCount{L"STEP:483", L"Number of Thickness Elements = "};
inline constexpr ZrReportLabel kLabelThicknessValue{L"STEP:484", L"Thickness = "};

// Solids bounded by other items.
inline constexpr ZrReportLabel kLabelShellBasedSurfaceModel{L"STEP:488", L"SHELL BASED SURFACE MODEL"};
inline constexpr ZrReportLabel kLabelClosePrimitive{L"STEP:491", L"CLOSE PRIMITIVE"};
inline constexpr ZrReportLabel kLabelFromUntil{L"STEP:515", L"FROM UNTIL"};
inline constexpr ZrReportLabel kLabelSurfaceFrom{L"STEP:516", L"SURFACE FROM : "};
inline constexpr ZrReportLabel kLabelNoFrom{L"STEP:518", L"No information on FROM"};
inline constexpr ZrReportLabel kLabelSurfaceUntil{L"STEP:519", L"SURFACE UNTIL : "};
inline constexpr ZrReportLabel kLabelNoUntil{L"STEP:520", L"No information on UNTIL"};
inline constexpr ZrReportLabel kLabelHalfSpaceAgreed{L"STEP:500", L"HALF SPACE SOLID AGREED"};
inline constexpr ZrReportLabel kLabelHalfSpaceWithPoint{L"STEP:504", L"HALF SPACE SOLID WITH POINT"};
inline constexpr ZrReportLabel kLabelNormalOrientation{L"STEP:501", L"Orientation of the normal vector of the surface :"};
inline constexpr ZrReportLabel kLabelToInterior{L"STEP:502", L"to the interior of the solid"};
inline constexpr ZrReportLabel kLabelToExterior{L"STEP:503", L"to the exterior of the solid"};
inline constexpr ZrReportLabel kLabelMirrorPrimitive{L"STEP:513", L"MIRROR TRANSFORMATION PRIMITIVE"};
inline constexpr ZrReportLabel kLabelMirrorPlane{L"STEP:514", L"Plane : "};
inline constexpr ZrReportLabel kLabelProjectionPrimitive{L"STEP:487", L"PROJECTION PRIMITIVE"};
inline constexpr ZrReportLabel kLabelProjectionPlane{L"STEP:489", L"PLANE : "};
inline constexpr ZrReportLabel kLabelProjectionDirectionX{L"STEP:490", L"Projection Direction : x = "};

// Swept and generated solids.
inline constexpr ZrReportLabel kLabelLinearExtrusion{L"STEP:446", L"SOLID OF LINEAR EXTRUSION"};
inline constexpr ZrReportLabel kLabelBasisCurves{L"STEP:448", L"BASIS CURVES INFORMATION"};
inline constexpr ZrReportLabel kLabelCurveCount{L"STEP:449", L"Number of Curves = "};
inline constexpr ZrReportLabel kLabelRevolution{L"STEP:453", L"SOLID OF REVOLUTION"};
inline constexpr ZrReportLabel kLabelStartAngleValue{L"STEP:454", L"Start Angle = "};
inline constexpr ZrReportLabel kLabelEndAngleValue{L"STEP:455", L"End Angle = "};
inline constexpr ZrReportLabel kLabelTruncatedPrism{L"STEP:633", L"TRUNCATED PRISM SOLID"};
inline constexpr ZrReportLabel kLabelPlaneDistance{L"STEP:450", L"Distance between Plane1 and Plane2 = "};
inline constexpr ZrReportLabel kLabelPlane1{L"STEP:451", L"PLANE 1 : "};
inline constexpr ZrReportLabel kLabelPlane2{L"STEP:452", L"PLANE 2 : "};
inline constexpr ZrReportLabel kLabelSgen{L"STEP:492", L"SGEN"};
inline constexpr ZrReportLabel kLabelContourCount{L"STEP:493", L"Number of Contour Curves = "};
inline constexpr ZrReportLabel kLabelContourCurve{L"STEP:494", L"Curve "};
inline constexpr ZrReportLabel kLabelCloseInU{L"STEP:495", L"Close in U"};
inline constexpr ZrReportLabel kLabelCloseInV{L"STEP:496", L"Close in V"};
inline constexpr ZrReportLabel kLabelSweep{L"STEP:456", L"SWEEP"};
inline constexpr ZrReportLabel kLabelVvol{L"STEP:460", L"VVOL"};
inline constexpr ZrReportLabel kLabelSpineCurve{L"STEP:457", L"Spine Curve : "};
inline constexpr ZrReportLabel kLabelProfileCurve{L"STEP:458", L"Profile Curve : "};
inline constexpr ZrReportLabel kLabelSweepAxisSystem{L"STEP:436", L"Axis system : "};

// Geometric items and B-rep models.
inline constexpr ZrReportLabel kLabelSolidModel{L"STEP:2200", L"Solid"};
inline constexpr ZrReportLabel kLabelOpenShellModel{L"STEP:2201", L"Open shell"};
inline constexpr ZrReportLabel kLabelSurfaceModel{L"STEP:2202", L"Surface"};
inline constexpr ZrReportLabel kLabelFacetedSolid{L"STEP:2203", L"Faceted solid"};
inline constexpr ZrReportLabel kLabelFacetedSurface{L"STEP:2204", L"Faceted surface"};
inline constexpr ZrReportLabel kLabelFaceCount{L"STEP:678", L"Number of faces : "};
inline constexpr ZrReportLabel kLabelGeometricSet{L"STEP:859", L"GEOMETRIC SET"};
inline constexpr ZrReportLabel kLabelEntityCount{L"STEP:860", L"Number of entities :"};

// Faces.
inline constexpr ZrReportLabel kLabelFace{L"STEP:655", L"FACE"};
inline constexpr ZrReportLabel kLabelName{L"STEP:864", L"Name : "};
inline constexpr ZrReportLabel kLabelNoBasisSurface{L"STEP:656", L"No Information on basis surface."};
inline constexpr ZrReportLabel kLabelNo3dTrimCurves{L"STEP:406", L"No Information on 3d Trim Curves."};
inline constexpr ZrReportLabel kLabel3dTrimCurve{L"STEP:408", L"3D TRIM CURVE "};
inline constexpr ZrReportLabel kLabelNoUvTrimCurves{L"STEP:411", L"No Information on UV Trim Curves."};
inline constexpr ZrReportLabel kLabelUvTrimCurve{L"STEP:412", L"UV TRIM CURVE "};
inline constexpr ZrReportLabel kLabelLoop{L"STEP:407", L"LOOP "};
inline constexpr ZrReportLabel kLabelTrimSenseNormal{L"STEP:409", L"Sense: Normal"};
inline constexpr ZrReportLabel kLabelTrimSenseReverse{L"STEP:410", L"Sense: Reverse"};

// Product structure and attributes.
inline constexpr ZrReportLabel kLabelProductDefinition{L"STEP:857", L"PRODUCT DEFINITION"};
inline constexpr ZrReportLabel kLabelProductOccurrence{L"STEP:870", L"PRODUCT OCCURENCE"};
inline constexpr ZrReportLabel kLabelProductRelationship{L"STEP:858", L"PRODUCT RELATIONSHIP"};
inline constexpr ZrReportLabel kLabelOriginatingFile{L"STEP:867", L"Originating file :"};
inline constexpr ZrReportLabel kLabelInformation{L"STEP:862", L"Information "};
inline constexpr ZrReportLabel kLabelAttributes{L"STEP:869", L"Attributes :"};
