#pragma once
// Exact distance between two representation items. ZrDistance::Calculate tests the kinds of a and b
// (point < curve < composite curve < poly-brep < B-rep), exchanges them when b is of a lower kind
// (and then sets Swap12 of the caller's parameters), runs the pair object of the two kinds and
// hands its results to the caller's array. The kind classes carry the dispatch for a first
// argument of their kind; the pair classes carry the computations.
// Return codes: 0 on success, -1 for items of no supported kind and failed computations, else
// the pair computation's own code. The pair objects refer to the caller's items without counting
// them: the items outlive the pair.
#include "zrkernel/representation_item.h"
#include "zrmivo/distance_parameters.h"
#include "zrmivo/distance_result.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"

class ZrAnyTessData;
class ZrAnyTessDataPointer;
class ZrArrayOfDistances;
class ZrArrayOfTessData;
class ZrFaceMap;
class ZrPolyBrepData;
class ZrPoolOfPoints;
struct sFACETRIANGLESBOXES;

class ZRMIVO_API ZrDistance : public ZrMemoryManageableObject {
public:
    // The minimum distance of a and b under params; out is replaced by the results (untouched when
    // a or b is of no supported kind).
    static int Calculate(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                         ZrSArray<ZrDistanceResult>& out);

    ZrDistance(const ZrDistance& other) = default;
    // The parameters and the results.
    ZrDistance& operator=(const ZrDistance& other);
    ~ZrDistance() override;

    // The pair's arguments, in pair order.
    virtual const ZrRepresentationItem& Arg1() const = 0;
    virtual const ZrRepresentationItem& Arg2() const = 0;
    // Runs the computation into the pair's results.
    virtual int Calculate() = 0;

    const ZrSArray<ZrDistanceResult>& Results() const { return m_results; }
    void SetParameters(const ZrDistanceParameters& params) { m_parameters = params; }

    // Collision-distance mode: how close the two bodies come within the safety distance. A
    // band-face search between the contact limit and the safety distance lists the face pairs of
    // the two tessellations (pointers 1 and 2, placed by the transformations, null for the
    // identity) that come that close; with both face maps on exact, non-faceted data the closest
    // pairs are measured on the exact faces (ComputeRealMinimumDistancesForCollision), else the
    // closest tessellated pair is taken. Without a safety distance (0 or below) the window reaches
    // across both bodies. 0 with one result or none (nothing within the window), -1 for a missing
    // pointer, a failed search or an interruption. face1, face2: the face asked for on each side,
    // or -1.
    int ComputeCollisionDistances(ZrFaceMap* map1, ZrFaceMap* map2, int precisionType, const ZrAnyTessDataPointer* pointer1,
                                  const ZrAnyTessDataPointer* pointer2, ZrCartesianTransformation3d* transformation1,
                                  ZrCartesianTransformation3d* transformation2, int face1, int face2);
    // The exact refinement of that mode: every entry within the global tessellation error of the
    // first one is measured on the exact faces (flags 8, its lower bound the exact distance, its
    // points the exact ones), the entries are sorted by lower bound, and found tells whether the
    // first one is exact (distance and points then its own). 0, or -1 when interrupted.
    int ComputeRealMinimumDistancesForCollision(ZrArrayOfDistances& entries, ZrFaceMap& map1, ZrFaceMap& map2, int face1, int face2,
                                                double unused, bool& found, double& distance, ZrgVector3d& point1, ZrgVector3d& point2);

protected:
    ZrDistance() = default;

    // The request's linear tolerance (two names for one value).
    const double& ScaleTolerance() const { return m_parameters.ToleranceForCalculation(); }
    const double& LinearTolerance() const { return m_parameters.ToleranceForCalculation(); }
    double AngdegTolerance() const { return 0.01; }

    // The caller's tessellations in pair order: the first argument's is the caller's second one
    // when the dispatch exchanged the items.
    const ZrArrayOfTessData* GetTessDataArg1() const { return Swapped() ? m_parameters.m_tessArg2 : m_parameters.m_tessArg1; }
    const ZrArrayOfTessData* GetTessDataArg2() const { return Swapped() ? m_parameters.m_tessArg1 : m_parameters.m_tessArg2; }
    const ZrAnyTessDataPointer* GetAnyTessDataArg1() const { return Swapped() ? m_parameters.m_anyTessArg2 : m_parameters.m_anyTessArg1; }
    const ZrAnyTessDataPointer* GetAnyTessDataArg2() const { return Swapped() ? m_parameters.m_anyTessArg1 : m_parameters.m_anyTessArg2; }
    const ZrAnyTessData* GetCurveTessArg1() const { return Swapped() ? m_parameters.m_curveTessArg2 : m_parameters.m_curveTessArg1; }
    const ZrAnyTessData* GetCurveTessArg2() const { return Swapped() ? m_parameters.m_curveTessArg1 : m_parameters.m_curveTessArg2; }

    // The transformation of each argument (counted): its holder's, which may be null, or a new
    // identity for an item without holder.
    ZrPtr<ZrTransformation3d> GetMatrixArg1() const { return Arg1().GetTransformation(); }
    ZrPtr<ZrTransformation3d> GetMatrixArg2() const { return Arg2().GetTransformation(); }

    // The exchange of the dispatch: sets Swap12 of the caller's record and hands (b, a) to the
    // dispatcher of b's kind.
    static int Exchange(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                        ZrSArray<ZrDistanceResult>& out);
    // Written into the caller's record by the composite-curve dispatch.
    static void ClearParallelLines(const ZrDistanceParameters& params) { params.m_testParallelLines = false; }

    ZrDistanceParameters m_parameters;
    ZrSArray<ZrDistanceResult> m_results;

private:
    bool Swapped() const { return m_parameters.Swap12(); }
};

// Kind classes: the dispatch of a first argument of their kind.

class ZRMIVO_API ZrDistancePoint : public ZrDistance {
public:
    using ZrDistance::Calculate;
    static int Calculate(const ZrPoint& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out);
    const ZrRepresentationItem& Arg1() const override { return m_arg1; }

protected:
    explicit ZrDistancePoint(const ZrPoint& a) : m_arg1(a) {}
    const ZrPoint& m_arg1;
};

class ZRMIVO_API ZrDistanceCurve : public ZrDistance {
public:
    using ZrDistance::Calculate;
    // The two tessellation arrays are accepted and not used.
    static int Calculate(const ZrCurve& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out,
                         const ZrArrayOfTessData* tessellations1, const ZrArrayOfTessData* tessellations2);
    const ZrRepresentationItem& Arg1() const override { return m_arg1; }

protected:
    explicit ZrDistanceCurve(const ZrCurve& a) : m_arg1(a) {}
    const ZrCurve& m_arg1;
};

// Clears TestParallelLines of the caller's record before anything else.
class ZRMIVO_API ZrDistanceCompositeCurve : public ZrDistanceCurve {
public:
    using ZrDistance::Calculate;
    static int Calculate(const ZrCurve& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out);

protected:
    explicit ZrDistanceCompositeCurve(const ZrCurve& a) : ZrDistanceCurve(a) {}
};

class ZRMIVO_API ZrDistancePolyBrep : public ZrDistance {
public:
    using ZrDistance::Calculate;
    static int Calculate(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                         ZrSArray<ZrDistanceResult>& out);
    const ZrRepresentationItem& Arg1() const override { return m_arg1; }

protected:
    explicit ZrDistancePolyBrep(const ZrRepresentationItem& a) : m_arg1(a) {}

    // Triangle boxes per box list for n triangles: 128 from 256 on, 32 from 128, 16 from 64, 8
    // from 32, else 1.
    static int HowManyBoxes(int n);
    // A new record (the caller's, from new) whose box list holds the triangle boxes of the listed
    // faces of data under matrix (null: none). The status of ZrPolyBrepData::ComputeFaceTriangleBoxes.
    static int ComputeFaceTrianglesBoxesOfPoly(ZrTArray<unsigned int>& faces, const ZrPolyBrepData* data, const ZrPtr<ZrPoolOfPoints>& pool,
                                               ZrMatrix* matrix, sFACETRIANGLESBOXES*& out);

    // The computation of both poly-brep pairs on the two tessellation pointers; brepSecond: the
    // second argument is a B-rep (a band request with a face index on it is refused, and the
    // search makes a progress step).
    int ComputeOnTessellations(bool brepSecond);

    const ZrRepresentationItem& m_arg1;
};

class ZRMIVO_API ZrDistanceBrep : public ZrDistance {
public:
    using ZrDistance::Calculate;
    static int Calculate(const ZrBrepModel& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out);
    const ZrRepresentationItem& Arg1() const override { return m_arg1; }

protected:
    explicit ZrDistanceBrep(const ZrBrepModel& a) : m_arg1(a) {}
    const ZrBrepModel& m_arg1;
};

// Pair classes of points and curves.

// The two placed points; always one result.
class ZRMIVO_API ZrDistancePointPoint : public ZrDistancePoint {
public:
    ZrDistancePointPoint(const ZrPoint& a, const ZrPoint& b) : ZrDistancePoint(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrPoint& m_arg2;
};

// The extrema of the distance from the placed point to the placed curve, in the search's order;
// Result1 lies on the caller's first item.
class ZRMIVO_API ZrDistancePointCurve : public ZrDistancePoint {
public:
    ZrDistancePointCurve(const ZrPoint& a, const ZrCurve& b) : ZrDistancePoint(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrCurve& m_arg2;
};

// The point against every segment of the composite: the results of the closest segment (the
// earlier one on a tie).
class ZRMIVO_API ZrDistancePointCompositeCurve : public ZrDistancePointCurve {
public:
    ZrDistancePointCompositeCurve(const ZrPoint& a, const ZrCurve& b) : ZrDistancePointCurve(a, b) {}
    int Calculate() override;
};

// The extrema of the distance of the two placed curves (with the parallel-line case first when
// TestParallelLines is set); Result1 lies on the first argument.
class ZRMIVO_API ZrDistanceCurveCurve : public ZrDistanceCurve {
public:
    ZrDistanceCurveCurve(const ZrCurve& a, const ZrCurve& b) : ZrDistanceCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrCurve& m_arg2;
};

// The plain curve against every segment of the composite (earlier segment on a tie).
class ZRMIVO_API ZrDistanceCurveCompositeCurve : public ZrDistanceCurve {
public:
    ZrDistanceCurveCompositeCurve(const ZrCurve& a, const ZrCurve& b) : ZrDistanceCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrCurve& m_arg2;
};

// Every segment of the first composite against every segment of the second (the later segment
// pair on a tie).
class ZRMIVO_API ZrDistanceCompositeCurveCompositeCurve : public ZrDistanceCompositeCurve {
public:
    ZrDistanceCompositeCurveCompositeCurve(const ZrCurve& a, const ZrCurve& b) : ZrDistanceCompositeCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrCurve& m_arg2;
};

// Every segment of the composite against a B-rep or a poly-brep (earlier segment on a tie).
class ZRMIVO_API ZrDistanceCompositeCurveBrep : public ZrDistanceCompositeCurve {
public:
    ZrDistanceCompositeCurveBrep(const ZrCurve& a, const ZrRepresentationItem& b) : ZrDistanceCompositeCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrRepresentationItem& m_arg2;
};

// Pair classes with a body second. Each measures the two items on their tessellations (the
// tessellations of the parameters, in pair order) and, unless the precision type is 0, refines
// the best candidates on the exact geometry. A result's points are new point items in world
// coordinates; which of the caller's items Result1 lies on is said per pair.

// A point against a poly-brep, on its tessellation only (whatever the precision type); Result1
// lies on the caller's first item, the point on the poly-brep carries the poly-brep's placement.
class ZRMIVO_API ZrDistancePointPolyBrep : public ZrDistancePoint {
public:
    ZrDistancePointPolyBrep(const ZrPoint& a, const ZrRepresentationItem& b) : ZrDistancePoint(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrRepresentationItem& m_arg2;
};

// A point against a B-rep: the nearest tessellated face, then the feet of the point on it.
// Result1 lies on the caller's first item; the foot carries the B-rep's placement.
class ZRMIVO_API ZrDistancePointBrep : public ZrDistancePoint {
public:
    ZrDistancePointBrep(const ZrPoint& a, const ZrBrepModel& b) : ZrDistancePoint(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    // -1 without exact data of the B-rep.
    int Calculate() override;

protected:
    int CalculateForAnalytics();
    const ZrBrepModel& m_arg2;
};

// A curve against a poly-brep: up to five faces near the curve's polyline, then the placed curve
// against each of their triangles as exact planar faces. Result1 lies on the caller's second item.
class ZRMIVO_API ZrDistanceCurvePolyBrep : public ZrDistanceCurve {
public:
    ZrDistanceCurvePolyBrep(const ZrCurve& a, const ZrRepresentationItem& b) : ZrDistanceCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    const ZrRepresentationItem& m_arg2;
};

// A curve against a B-rep: face pairs chosen by box distances (with the B-rep's tessellation
// array) or by a polyline search (with its tessellation pointer), then the placed curve against
// the exact faces. Result1 lies on the caller's second item.
class ZRMIVO_API ZrDistanceCurveBrep : public ZrDistanceCurve {
public:
    ZrDistanceCurveBrep(const ZrCurve& a, const ZrBrepModel& b) : ZrDistanceCurve(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    // -1 without exact data of the B-rep.
    int Calculate() override;

protected:
    int CalculateForAnalytics();
    const ZrBrepModel& m_arg2;
};

// Two B-reps: up to five closest face pairs of the tessellations, then the exact distance of those
// faces in order of coarse distance. Also the distance-band and collision-distance modes. Result1
// lies on the caller's second item.
class ZRMIVO_API ZrDistanceBrepBrep : public ZrDistanceBrep {
public:
    ZrDistanceBrepBrep(const ZrBrepModel& a, const ZrBrepModel& b) : ZrDistanceBrep(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    // -1 when either B-rep has no exact data.
    int Calculate() override;

protected:
    // The whole computation: placements, face maps, then one of the three modes.
    int CalculateForAnalytics();
    // The coarse stage and the refinement into at most one result (or the band results). 0 also
    // without result (no candidate, nothing measured); -1 on failure.
    int ComputeDistanceBrepBrep(ZrFaceMap& map1, ZrFaceMap& map2, int precisionType, double tolerance, const ZrArrayOfTessData* array1,
                                const ZrArrayOfTessData* array2, const ZrAnyTessDataPointer* pointer1, const ZrAnyTessDataPointer* pointer2,
                                ZrCartesianTransformation3d* transformation1, ZrCartesianTransformation3d* transformation2, int face1, int face2);
    // The refinement: the candidates in order, each measured on the exact faces, until one lies
    // within the tolerance or the next coarse distance is more than twice the tolerance away. 0
    // (found tells whether any was measured), or -1 when interrupted.
    int ComputeBestRealMinimumDistance(const ZrArrayOfDistances& candidates, ZrFaceMap& map1, ZrFaceMap& map2, int face1, int face2,
                                       double tolerance, bool& found, double& distance, ZrgVector3d& point1, ZrgVector3d& point2);

    const ZrBrepModel& m_arg2;
};

// A poly-brep against a B-rep, on the two tessellation pointers only. Result1 lies on the caller's
// second item; with the clearance check on, a result below the limit is marked.
class ZRMIVO_API ZrDistancePolyBrepBrep : public ZrDistancePolyBrep {
public:
    ZrDistancePolyBrepBrep(const ZrRepresentationItem& a, const ZrBrepModel& b) : ZrDistancePolyBrep(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    // -1 without exact data of the B-rep.
    int Calculate() override;

protected:
    int CalculateForAnalytics();
    int ComputeDistancePolyBrepBrep();
    const ZrBrepModel& m_arg2;
};

// Two poly-breps, on their tessellation pointers. Result1 lies on the caller's second item.
class ZRMIVO_API ZrDistancePolyBrepPolyBrep : public ZrDistancePolyBrep {
public:
    ZrDistancePolyBrepPolyBrep(const ZrRepresentationItem& a, const ZrRepresentationItem& b) : ZrDistancePolyBrep(a), m_arg2(b) {}
    const ZrRepresentationItem& Arg2() const override { return m_arg2; }
    int Calculate() override;

protected:
    int ComputeDistancePolyBrepPolyBrep();
    const ZrRepresentationItem& m_arg2;
};
