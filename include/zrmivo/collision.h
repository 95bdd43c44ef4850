#pragma once
// ZrCollision: the collision entry points, and ZrCollisionBrepBrep, the pair object that runs a
// path on two items held in a fixed order with a private copy of the parameters.
//
// Where the members live:
//   collision/collision_driver.cpp      entry points Intersect/Calculate, constructors, services,
//                                       the dispatcher, GetSingleBrepData
//   collision/face_path.cpp             IntersectFaces (tessellation intersection path)
//   collision/random_ray_inclusion.cpp  IsInclusionByRandomRays
//   collision/exact_path.cpp            ZrCollisionBrepBrep::Calculate (exact B-rep path)
//   collision/penetration_path.cpp      IntersectPenetration, ComputePenetrationDepth
//   collision/collision_at_distances.cpp IsCollisionAtDistances (AABB trees)
//   collision/tree_inclusion.cpp        IsInclusion (AABB trees)
#include "zrkernel/step.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"
#include "zrmivo/export.h"

class ZrRepresentationItem;
class ZrAnyTessDataPointer;
class ZrArrayOfTessData;
class ZrCollisionBrepBoxes;
class ZrTransformation3d;
class ZrCartesianTransformation3d;
class ZrMatrix;
class ZrPoolOfPoints;
class ZrPolyBrepData;
class CAABBoxTree;
template <class Tree>
class BVTree;
class CCollisionParamAndResult;
class ZrCollisionBVTree;

// The statuses of the collision entry points.
enum ZrCollisionStatus : int {
    CollisionFailed = -1,      // not applicable, or failed
    CollisionDone = 0,         // the outcome is in the result
    CollisionInterrupted = 8,  // the host's interruption flag stopped the run
};

class ZRMIVO_API ZrCollision : public ZrStep {
public:
    // Clash, contact and inclusion on the items' stored tessellations (those of the parameters).
    // CollisionDone (outcome in result), CollisionFailed when not applicable or failed (result
    // untouched when a tessellation pointer is missing), CollisionInterrupted.
    static int Intersect(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2, const ZrCollisionParameters& params,
                         ZrCollisionResult& result);
    // The same on the exact B-rep geometry, after a tessellation intersection narrows the face pairs.
    static int Calculate(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2, const ZrCollisionParameters& params,
                         ZrCollisionResult& result);
    // Clash, clearance and contact of two tessellations at given distances, over box trees the host
    // built and keeps.
    static int IsCollisionAtDistances(const ZrAnyTessDataPointer* pointer1, const ZrAnyTessDataPointer* pointer2,
                                      ZrCartesianTransformation3d* transformation1, ZrCartesianTransformation3d* transformation2,
                                      BVTree<CAABBoxTree>* tree1, BVTree<CAABBoxTree>* tree2, CCollisionParamAndResult* record);
    // Whether one tree's body lies inside the other's, by one deterministic line.
    static int IsInclusion(const ZrRepresentationItem* item1, const ZrRepresentationItem* item2,
                           ZrCartesianTransformation3d* transformation1, ZrCartesianTransformation3d* transformation2,
                           BVTree<CAABBoxTree>* tree1, BVTree<CAABBoxTree>* tree2, bool firstIsSolid, bool secondIsSolid, double tolerance1,
                           double tolerance2, const ZrCollisionBVTree* collisionTrees, bool& inclusion, ZrCollisionResult& result);

    ZrCollision();
    ZrCollision(const ZrCollision& other);
    ZrCollision& operator=(const ZrCollision& other);
    ~ZrCollision() override;

    virtual const ZrRepresentationItem* Arg1() const = 0;
    virtual const ZrRepresentationItem* Arg2() const = 0;
    // The exact B-rep path on the pair.
    virtual int Calculate(ZrCollisionResult& result) = 0;

protected:
    // Swap-aware: an accessor ending in 1 gives argument 1's entry unless Swap12 is set.
    const ZrAnyTessDataPointer* GetAnyTessDataArg1() const;
    const ZrAnyTessDataPointer* GetAnyTessDataArg2() const;
    const ZrArrayOfTessData* GetTessDataArg1() const;
    const ZrArrayOfTessData* GetTessDataArg2() const;
    const ZrCollisionBrepBoxes* GetOptBrepBox1() const;
    const ZrCollisionBrepBoxes* GetOptBrepBox2() const;
    // The argument's transformation (one reference held); the identity for an item without holder.
    ZrPtr<ZrTransformation3d> GetMatrixArg1() const;
    ZrPtr<ZrTransformation3d> GetMatrixArg2() const;
    double LinearTolerance() const;
    double ScaleTolerance() const;
    double AngdegTolerance() const;  // 1 degree
    bool GetFaceMode() const { return m_faceMode; }
    void SetFaceMode(bool faceMode) { m_faceMode = faceMode; }
    bool GetPolyBrepMode() const { return m_polyBrepMode; }
    void SetPolyBrepMode(bool polyBrepMode) { m_polyBrepMode = polyBrepMode; }
    char GetFaceOrientation(unsigned which) const { return which == 1 ? m_orientation1 : m_orientation2; }
    int SetFaceOrientation(char value, unsigned which);

    ZrCollisionParameters& Parameters() { return m_parameters; }
    const ZrCollisionParameters& Parameters() const { return m_parameters; }

private:
    bool m_faceMode = false;
    bool m_polyBrepMode = false;
    char m_orientation1 = 0;
    char m_orientation2 = 0;
    ZrCollisionParameters m_parameters;
};

class ZRMIVO_API ZrCollisionBrep : public ZrCollision {};

class ZRMIVO_API ZrCollisionBrepBrep : public ZrCollisionBrep {
public:
    // Holds the items (not owned) in the order the driver chose.
    ZrCollisionBrepBrep(const ZrRepresentationItem* first, const ZrRepresentationItem* second);

    const ZrRepresentationItem* Arg1() const override { return m_first; }
    const ZrRepresentationItem* Arg2() const override { return m_second; }
    int Calculate(ZrCollisionResult& result) override;
    using ZrCollision::Calculate;

    // The tessellation dispatcher: the penetration path when the parameters ask for it, else the
    // face path.
    int Intersect(ZrCollisionResult& result);
    using ZrCollision::Intersect;
    int IntersectFaces(ZrCollisionResult& result);
    // Clash (1) or touch (4) of two closed solids by their penetration depth; solids that do not meet
    // leave the reset result (0, exists false). -1 for a missing tessellation, a placement that is not
    // finite or carries a solid beyond float range, or a failed stage; 8 (result reset) when the host
    // asks to stop, which is polled once per trial.
    int IntersectPenetration(ZrCollisionResult& result);
    int ComputePenetrationDepth(const double& penetrationLimit, const double& tolerance, const double& chordHeight,
                                const ZrSArray<sDISTANCE>* distances, bool& clash, ZrPolyBrepData*& part1, ZrPolyBrepData*& part2,
                                double point1[12], double point2[12], double* clashValue);

    // Random-ray inclusion over tessellation arrays (a) and over tessellation pointers (b); as the
    // free form, 8 when the host asks to stop while a ray is counted.
    int IsInclusionByRandomRays(const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrCollisionBrepBoxes* boxes1,
                                const ZrCollisionBrepBoxes* boxes2, const ZrPtr<ZrPoolOfPoints>* pool1, const ZrPtr<ZrPoolOfPoints>* pool2,
                                const ZrArrayOfTessData* faces1, const ZrArrayOfTessData* faces2, ZrCollisionResult* result,
                                bool* innerIsSolid);
    int IsInclusionByRandomRays(const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrCollisionBrepBoxes* boxes1,
                                const ZrCollisionBrepBoxes* boxes2, const ZrAnyTessDataPointer* tess1, const ZrAnyTessDataPointer* tess2,
                                ZrCollisionResult* result, bool* innerIsSolid);

    ZrCollisionParameters& Parameters() { return ZrCollision::Parameters(); }

private:
    const ZrRepresentationItem* m_first = nullptr;
    const ZrRepresentationItem* m_second = nullptr;
};

// The item's only data object when it is B-rep data, else null.
ZRMIVO_API const ZrMemoryManageableObject* GetSingleBrepData(const ZrRepresentationItem* item);
