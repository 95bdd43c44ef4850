// The collision entry points, the pair object's construction and its services to the paths.
#include <memory>

#include "collision/face_record_counts.h"
#include "zrkernel/matrix.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision.h"
#include "zrmivo/kind_tests.h"

namespace {

// The order rule: a polygonal B-rep comes first when only the second item is one.
bool MustSwap(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2) { return !IsKindOfPoly(item1) && IsKindOfPoly(item2); }

// The pair object of one run: the items in the rule's order and a copy of the caller's parameters.
// Swap12 says that the parameters' entries stand in the opposite order of the pair's arguments:
// when the rule exchanges the items it exchanges that order too, so a caller's Swap12 is flipped
// rather than overwritten (overwriting would pair a caller's swapped entries with the wrong items).
ZrCollisionBrepBrep MakePair(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2, const ZrCollisionParameters& params)
{
    const bool swap = MustSwap(item1, item2);
    ZrCollisionBrepBrep pair(swap ? &item2 : &item1, swap ? &item1 : &item2);
    pair.Parameters() = params;
    if (swap) pair.Parameters().SetSwap12(!params.Swap12());
    return pair;
}

// An item's transformation: its holder's (null when the holder holds none), or a new identity.
ZrPtr<ZrTransformation3d> TransformationOf(const ZrRepresentationItem* item)
{
    if (!item) return ZrPtr<ZrTransformation3d>(new ZrCartesianTransformation3d);
    return item->GetTransformation();
}

}  // namespace

int ZrCollision::Intersect(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2, const ZrCollisionParameters& params,
                           ZrCollisionResult& result)
{
    ZrCollisionBrepBrep pair = MakePair(item1, item2, params);
    return pair.Intersect(result);
}

int ZrCollision::Calculate(const ZrRepresentationItem& item1, const ZrRepresentationItem& item2, const ZrCollisionParameters& params,
                           ZrCollisionResult& result)
{
    // The preliminary tessellation intersection narrows the exact path's face pairs.
    std::unique_ptr<ZrCollisionResult> preliminary;
    const ZrCollisionResult* candidates = params.GetOptIntersectResult();
    if (!candidates && !params.ForceNotPreComputeGraph()) {
        preliminary = std::make_unique<ZrCollisionResult>(SolutionNoIntersection, false);
        const int status = Intersect(item1, item2, params, *preliminary);
        if (status != 0) return status;
        candidates = preliminary.get();
    }
    ZrCollisionBrepBrep pair = MakePair(item1, item2, params);
    pair.Parameters().SetOptIntersectResult(candidates);
    return pair.Calculate(result);
}

ZrCollision::ZrCollision() = default;

ZrCollision::ZrCollision(const ZrCollision& other) = default;
ZrCollision& ZrCollision::operator=(const ZrCollision& other) = default;

ZrCollision::~ZrCollision() = default;

const ZrAnyTessDataPointer* ZrCollision::GetAnyTessDataArg1() const
{
    return m_parameters.Swap12() ? m_parameters.GetAnyTessArg2() : m_parameters.GetAnyTessArg1();
}

const ZrAnyTessDataPointer* ZrCollision::GetAnyTessDataArg2() const
{
    return m_parameters.Swap12() ? m_parameters.GetAnyTessArg1() : m_parameters.GetAnyTessArg2();
}

const ZrArrayOfTessData* ZrCollision::GetTessDataArg1() const
{
    return m_parameters.Swap12() ? m_parameters.GetTessArg2() : m_parameters.GetTessArg1();
}

const ZrArrayOfTessData* ZrCollision::GetTessDataArg2() const
{
    return m_parameters.Swap12() ? m_parameters.GetTessArg1() : m_parameters.GetTessArg2();
}

const ZrCollisionBrepBoxes* ZrCollision::GetOptBrepBox1() const
{
    return m_parameters.Swap12() ? m_parameters.GetOptBrepBoxes2() : m_parameters.GetOptBrepBoxes1();
}

const ZrCollisionBrepBoxes* ZrCollision::GetOptBrepBox2() const
{
    return m_parameters.Swap12() ? m_parameters.GetOptBrepBoxes1() : m_parameters.GetOptBrepBoxes2();
}

ZrPtr<ZrTransformation3d> ZrCollision::GetMatrixArg1() const { return TransformationOf(Arg1()); }

ZrPtr<ZrTransformation3d> ZrCollision::GetMatrixArg2() const { return TransformationOf(Arg2()); }

double ZrCollision::LinearTolerance() const { return m_parameters.ToleranceForCalculation(); }

double ZrCollision::ScaleTolerance() const { return m_parameters.ToleranceForCalculation(); }

double ZrCollision::AngdegTolerance() const { return 1.0; }

int ZrCollision::SetFaceOrientation(char value, unsigned which)
{
    char* flag = which == 1 ? &m_orientation1 : which == 2 ? &m_orientation2 : nullptr;
    switch (value) {
    case 0:
    case 1:
        if (flag) *flag = value;
        return 0;
    case 2:  // a request the flags cannot hold: cleared and refused
        if (flag) *flag = 0;
        return -1;
    default:
        return 0;
    }
}

ZrCollisionBrepBrep::ZrCollisionBrepBrep(const ZrRepresentationItem* first, const ZrRepresentationItem* second)
    : m_first(first), m_second(second)
{
}

int ZrCollisionBrepBrep::Intersect(ZrCollisionResult& result)
{
    if (!GetAnyTessDataArg1() || !GetAnyTessDataArg2()) return -1;
    if (Parameters().ComputePenetration()) {
        // Counts that do not fit their arrays would send the path's walks past them.
        for (const ZrAnyTessDataPointer* pointer : {GetAnyTessDataArg1(), GetAnyTessDataArg2()})
            if (pointer->GetAnyTessData() && !FaceRecordCountsFit(*pointer->GetAnyTessData())) return -1;
        return IntersectPenetration(result);
    }
    return IntersectFaces(result);
}

const ZrMemoryManageableObject* GetSingleBrepData(const ZrRepresentationItem* item)
{
    if (!item) return nullptr;
    ZrSArray<ZrMemoryManageableObject*> list;
    item->GetDataList(list);
    if (list.GetSize() != 1) return nullptr;
    // Only exact B-rep data counts: a polygonal model's tessellation is not a single B-rep data.
    return DynamicCast(list[0], kZrKindBrepData);
}
