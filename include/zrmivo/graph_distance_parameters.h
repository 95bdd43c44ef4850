#pragma once
// Parameters of the minimum-distance searches between tessellated objects, and the classes that
// carry the searches. Distances are plain lengths in the frame where both sides are compared
// (after each side's matrix); a null matrix is the identity. The tessellations, pointers and
// matrices a parameter object refers to stay the caller's and must outlive it.
#include <cfloat>

#include "zrkernel/matrix.h"
#include "zrkernel/memory_manageable_object.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

class ZrAnyTessData;
class ZrAnyTessDataPointer;
class ZrArrayOfDistances;
class ZrArrayOfTessData;
class ZrGDBandParam;
class ZrGDBandParamMultiTess;
class ZrGraphDistanceBandFaceResult;
class ZrGraphDistBandResult;
class ZrMultiTessPointer;
class ZrPolyBrepData;
class ZrSource;
class ZrStoredSRawTessData;
class ZrTriStock;

// What every search takes: the tolerance (stop threshold of the face measurements, slack of the
// pruning, added to squared thresholds unsquared) and the degeneracy epsilon (a triangle whose
// squared edge lengths or squared normal length fall below it is skipped).
class ZRMIVO_API ZrGraphDistParam : public ZrMemoryManageableObject {
public:
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    double GetEpsilon() const { return m_epsilon; }
    void SetEpsilon(double epsilon) { m_epsilon = epsilon; }

protected:
    ZrGraphDistParam() = default;
    ZrGraphDistParam(double tolerance, double epsilon) : m_tolerance(tolerance), m_epsilon(epsilon) {}

    double m_tolerance = 0.0;
    double m_epsilon = 0.0;
};

// Tessellation against tessellation, or polyline against tessellation. Owns the wrappers it makes
// over the sides; a copy makes wrappers of its own over the same sides.
class ZRMIVO_API ZrGDParamMultiTess : public ZrGraphDistParam {
public:
    // Each non-null side is wrapped in a new ZrOneAnyTessDataPointer. faceA, faceB: the only face
    // of each side to consider, or -1 for all.
    ZrGDParamMultiTess(const ZrAnyTessDataPointer* a, const ZrAnyTessDataPointer* b, ZrMatrix* matrixA, ZrMatrix* matrixB, int faceA,
                       int faceB, double tolerance, double epsilon);
    // The polyline form: polyline (a ZrStoredWTessData) is wrapped in a new ZrOneCurveTessPointer;
    // face A is -1.
    ZrGDParamMultiTess(const ZrAnyTessData* polyline, const ZrAnyTessDataPointer* b, ZrMatrix* matrixA, ZrMatrix* matrixB, int faceB,
                       double tolerance, double epsilon);
    ZrGDParamMultiTess(const ZrGDParamMultiTess& other);
    ZrGDParamMultiTess& operator=(const ZrGDParamMultiTess& other);
    ~ZrGDParamMultiTess() override;

    // The wrappers (null for a side not given).
    ZrMultiTessPointer* GetPointerA() const { return m_pointerA; }
    ZrMultiTessPointer* GetPointerB() const { return m_pointerB; }
    ZrMatrix* GetMatrixA() const { return m_matrixA; }
    ZrMatrix* GetMatrixB() const { return m_matrixB; }
    int GetFaceA() const { return m_faceA; }
    int GetFaceB() const { return m_faceB; }

private:
    ZrMultiTessPointer* m_pointerA = nullptr;
    ZrMultiTessPointer* m_pointerB = nullptr;
    ZrMatrix* m_matrixA = nullptr;
    ZrMatrix* m_matrixB = nullptr;
    int m_faceA = -1;
    int m_faceB = -1;
};

// Point against tessellation. Owns the wrapper it makes over the side.
class ZRMIVO_API ZrGDParamPointMultiTess : public ZrGraphDistParam {
public:
    ZrGDParamPointMultiTess(const ZrgVector3d& point, const ZrAnyTessDataPointer* p, ZrMatrix* matrix, int face, double tolerance,
                            double epsilon);
    ZrGDParamPointMultiTess(const ZrGDParamPointMultiTess& other);
    ZrGDParamPointMultiTess& operator=(const ZrGDParamPointMultiTess& other);
    ~ZrGDParamPointMultiTess() override;

    const ZrgVector3d& GetPoint() const { return m_point; }
    ZrMultiTessPointer* GetPointer() const { return m_pointer; }
    ZrMatrix* GetMatrix() const { return m_matrix; }
    int GetFace() const { return m_face; }

private:
    ZrgVector3d m_point;
    ZrMultiTessPointer* m_pointer = nullptr;
    ZrMatrix* m_matrix = nullptr;
    int m_face = -1;
};

// Two arrays of per-face tessellations (each over its array's pool), given directly. The caller
// assigns every field before the search; nothing is owned.
class ZRMIVO_API ZrGDPTessTess : public ZrGraphDistParam {
public:
    ZrGDPTessTess() = default;

    // The closest face pairs of the two arrays (see ZrGraphDistanceMultiTess::DistanceMinimize).
    static int DistanceMinimize(const ZrGDPTessTess& p, ZrArrayOfDistances& out, double maxDistance);
    // Both arrays coloured by their distance bands to each other (band's limits, step and colours;
    // p's tolerance and epsilon): result's bodies := the merged, subdivided poly-brep of each side
    // (null without triangles), with styled ranges per band, or, for a side in one band, its
    // source's style; minimum distances := [band minimum]. Sides farther apart than the band
    // maximum leave result untouched. 0; -1 when a side cannot be merged, or for a step or a
    // tolerance that is not positive.
    static int DistanceBandMinimize(const ZrGDPTessTess& p, const ZrGDBandParam& band, ZrGraphDistBandResult& result);

    const ZrArrayOfTessData* tessellationA = nullptr;
    const ZrArrayOfTessData* tessellationB = nullptr;
    ZrMatrix* matrixA = nullptr;
    ZrMatrix* matrixB = nullptr;
    int faceA = -1;
    int faceB = -1;
};

// A point against an array of per-face tessellations, given directly; nothing is owned.
class ZRMIVO_API ZrGDPPointTess : public ZrGraphDistParam {
public:
    ZrGDPPointTess() = default;

    // The closest faces of the array to the point (see ZrGraphDistancePointMultiTess).
    static int DistanceMinimize(const ZrGDPPointTess& p, ZrArrayOfDistances& out, double maxDistance);

    ZrgVector3d point;
    const ZrArrayOfTessData* tessellation = nullptr;
    ZrMatrix* matrix = nullptr;
    int face = -1;
};

// The classes that carry the searches; they hold no data.
class ZRMIVO_API ZrGraphicDistance : public ZrMemoryManageableObject {};

class ZRMIVO_API ZrGraphDistanceMultiTess : public ZrGraphicDistance {
public:
    // The closest face pairs of two tessellations, into out (replaced): the candidates that can
    // still be among out's N best (at least N when at least N were listed), each measured exactly,
    // sorted by distance. maxDistance: a plain length; DBL_MAX or more when no bound is known.
    // With both faces given, exactly that pair is appended. 0, or -1 on failure or interruption.
    static int DistanceMinimize(const ZrGDParamMultiTess& p, ZrArrayOfDistances& out, double maxDistance);
};

class ZRMIVO_API ZrGraphDistanceCurveMultiTess : public ZrGraphicDistance {
public:
    // The faces of side B closest to the polyline of p's polyline form; each entry reports face B
    // and triangle B (face A is 0).
    static int DistanceMinimize(const ZrGDParamMultiTess& p, ZrArrayOfDistances& out, double maxDistance);
};

class ZRMIVO_API ZrGraphDistancePointMultiTess : public ZrGraphicDistance {
public:
    // The faces of the tessellation closest to p's point (face B of each entry; point A is the
    // point).
    static int DistanceMinimize(const ZrGDParamPointMultiTess& p, ZrArrayOfDistances& out, double maxDistance);
};

// Carries the distance-band searches. A band search colours the triangles of one object by their
// distance to another: band 1 within the band minimum, band 2 within the band maximum, band 3
// farther (squared distances compared with the limits squared plus the tolerance); triangles
// across a limit are split at their edge midpoints down to the step.
class ZRMIVO_API ZrGDBandMultiTess : public ZrGraphicDistance {
public:
    // Group 1 against group 2 when both hold pointers, else every pair of the one group that does,
    // in both directions. Per coloured side: a new raw tessellation of the subdivided copy of its
    // tessellations (per-vertex colours with option byte 3), its styled ranges per band, and, for a
    // side in one band, a new source with that band's style; a side beyond the band maximum is
    // not coloured. The caller takes over the raw tessellations and sources. 0; -1 when both
    // groups are empty, for a step or a tolerance that is not positive, or when a side could not
    // be merged (the other sides' output is stored).
    static int DistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result);
    // The face pairs of the two objects of group 1 (tessellation pointers to stored surface
    // tessellations) whose triangle boxes come within the margin (band maximum, or the band
    // minimum when the maximum is DBL_MAX, plus the tolerance): per pair the exact distance of the
    // two tessellated faces over those triangles, its points (after each object's matrix) and
    // triangles, flags 5, sorted by distance; result's minimum the smallest. 0; -1 (result
    // untouched) unless group 1 holds exactly two such pointers.
    static int DistanceBandFaceMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistanceBandFaceResult& result);

protected:
    // Group 1 coloured against group 2 and group 2 against group 1.
    static int TwoGroupsDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result);
    // Every pair of the pointers, each coloured against the other.
    static int SimpleGroupDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result,
                                               const ZrSArray<const ZrMultiTessPointer*>& pointers, const ZrSArray<ZrMatrix*>& matrices);

private:
    static int SimpleDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrTriStock& own, ZrTriStock& other, ZrPtr<ZrPolyBrepData>& polyBrep,
                                          ZrSource*& source, ZrStoredSRawTessData*& raw, double& minimum);
    static int SimpleDistanceBandFaceMinimize(const ZrGDBandParamMultiTess& p, ZrTriStock& a, ZrTriStock& b, ZrArrayOfDistances& entries,
                                              double& minimum);
};
