#pragma once
// ZrSection: the planar section of a model. The host sets a plane and the faces to cut, then
// Compute cuts the exact faces of a face map and chains the pieces into curve items. The same
// object carries the tessellation path for derived classes: Cut on poly-brep data leaves bounded
// line segments that BuildZrCurves chains. Lengths are in model units; points and normals are in
// the frame of the faces handed to the cut (the world frame of a face map).
//
// Where the members live:
//   section/section.cpp             lifetime, copies, SetPlane, SetFacesToCut
//   section/section_compute.cpp     Compute and the exact Cut of one face
//   section/line_attributes.cpp     the provenance records of the pieces, SetLineAttributeOnCurve
//   section/tessellation_cut.cpp    Cut on poly-brep data and CreatePlanarSectionCurves per entity array
//   section/build_curves.cpp        BuildZrCurves2 (the exact pieces) and BuildZrCurves (the segments)
#include <cstdint>

#include "zrkernel/poly_brep_entities.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/source.h"
#include "zrkernel/step.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/counted_ptr.h"
#include "zrtolm/curve.h"
#include "zrtolm/vector3d.h"

class ZrCoordinateSystem;
class ZrCurveContext;
class ZrFace;
class ZrFaceMap;
class ZrMapPtrToPtr;
class ZrPolyBrepData;
class ZrPoolOfPoints;
class ZrShell;

// One section piece of the exact cut: its curve, the shell and the faces at its two ends, its end
// points, and whether the nearest-end chaining found no partner for it. The curve is null once the
// piece has been merged into another one.
struct ZrSectionElement {
    ZrPtr<ZrgCurve> curve;
    const ZrShell* shell = nullptr;
    const ZrFace* startFace = nullptr;
    const ZrFace* endFace = nullptr;
    ZrgVector3d startPoint;
    ZrgVector3d endPoint;
    bool done = false;
};

// The provenance object a section piece's curve carries as its line attribute: one ZrSource record
// (copied in) whose style is that of the cut face.
class ZRMIVO_API ZrSourceForZrg : public ZrSourceHolder {
public:
    using ZrSourceHolder::ZrSourceHolder;
};

class ZRMIVO_API ZrSection : public ZrStep {
public:
    ZrSection();
    // Member-wise: the arrays are copied, their curves shared by counted reference.
    ZrSection(const ZrSection& other);
    ZrSection& operator=(const ZrSection& other);
    ~ZrSection() override;

    // The section plane: a point and a normal (any length; stored as given).
    void SetPlane(const ZrgVector3d& point, const ZrgVector3d& normal);
    // The face indices of the face map that the next Compute cuts, in this order (copied).
    void SetFacesToCut(ZrTArray<int>& faces);
    // Cuts the listed faces of faceMap by the plane, chains the pieces and appends the new curve
    // items to out (emptied first; the section keeps them too). 0; -2 when a face could not be
    // had or cut (the others' curves are still given); -50, out untouched, when neither the plane
    // nor the faces were set. The face list is used up; the plane is kept. A null faceMap throws
    // ZrStrongAssertFailed.
    int Compute(ZrPtr<ZrFaceMap>& faceMap, ZrSArray<ZrPtr<ZrCurve>>& out);
    // Gives target a new ZrSource record whose style is source's line attribute, or
    // defaultLineAttribute for a composite source or one without attribute.
    void SetLineAttributeOnCurve(const ZrgCurve* source, ZrCurve* target);

protected:
    // The exact cut of faceObject (the placed face; face is its entity in shell) by the plane:
    // its curves become new pieces. 0; -11 when both attempts of the kernel's cut fail. map is
    // the section's map of this Compute; coordinateSystem is not used.
    int Cut(const ZrFace* faceObject, const ZrShell* shell, const ZrFace* face, const ZrgVector3d& point, const ZrgVector3d& normal, ZrMapPtrToPtr& map,
            const ZrCoordinateSystem* coordinateSystem);
    // The cut of poly-brep data (its point pool and entity arrays) by the plane: bounded line
    // segments appended to the segment list. Returns the mask of the entity arrays in use.
    int Cut(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    // Chains the exact pieces (within shells, then by nearest ends within tolerance) into curve
    // items appended to the curve list, in the coordinate system given. Returns 0.
    int BuildZrCurves2(ZrPtr<ZrFaceMap>& faceMap, double tolerance, const ZrCoordinateSystem* coordinateSystem, bool simplify);
    // Chains copies of the segments within tolerance into curve items appended to the curve list.
    // Returns 0.
    int BuildZrCurves(double tolerance, const ZrCoordinateSystem* coordinateSystem, bool simplify);

    ZrgVector3d planePoint;
    ZrgVector3d planeNormal;
    bool planeSet = false;
    bool facesSet = false;
    ZrSArray<ZrPtr<ZrCurve>> curves;
    ZrTArray<int> facesToCut;
    ZrSArray<ZrPtr<ZrgCurve>> segments;
    ZrSArray<ZrSectionElement> elements;

public:
    // Set by the host or a derived class; the section changes them only by copy and assignment.
    // With setLineAttributes, a piece's provenance takes the style of the cut face's own ZrSource
    // record when the face has one (else defaultLineAttribute).
    bool lineAttributeFromFace = false;
    // Attach a provenance record to every exact piece and a line attribute to every curve item.
    bool setLineAttributes = false;
    std::uint16_t defaultLineAttribute = 0xFFFF;

private:
    // With setLineAttributes: a provenance record on the curve of every piece from firstPiece on,
    // with the style of face's own record when lineAttributeFromFace is set (line_attributes.cpp).
    void AttachProvenance(unsigned firstPiece, const ZrFace* face);
    // One per entity array: the array's segments appended to the segment list. Return 0. The
    // single-triangle arrays come with their data, which keep a box hierarchy of them.
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrPolyFace>& faces, const ZrgVector3d& point, const ZrgVector3d& normal,
                                  const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrSArray<ZrTriangle>& triangles, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleFan>& fans, const ZrgVector3d& point, const ZrgVector3d& normal,
                                  const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleStripe>& stripes, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrPolyFaceNoNormal>& faces, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrSArray<ZrTriangleNoNormal>& triangles, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleFanNoNormal>& fans, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    int CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleStripeNoNormal>& stripes, const ZrgVector3d& point,
                                  const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem);
    // Wraps geometry in a new curve item with context (null allowed) in coordinateSystem (with a
    // line attribute when asked) and appends it to the curve list.
    void AppendCurveItem(ZrgCurve* geometry, ZrCurveContext* context, const ZrCoordinateSystem* coordinateSystem);
};
