// The face-pair search between two tessellations reached through multi-tessellation pointers: over
// the faces prepared with both tessellations when they are stored surface tessellations whole in
// every face (prepared_walks.h), else over grid boxes.
#include <cmath>

#include "graph_distance/face_pair_search.h"
#include "graph_distance/face_triangles.h"
#include "graph_distance/prepared_walks.h"
#include "zrkernel/tess_data_pointer.h"

namespace {

// Pointer A and pointer B of a ZrGDParamMultiTess.
class PointerSides : public ZrGDGridSides<PointerSides> {
public:
    static constexpr ZrRefineCallback kCallback = RefineMultiMulti;
    static constexpr bool kStepBeforeFinalPass = false;

    explicit PointerSides(const ZrGDParamMultiTess& p)
        : ZrGDGridSides(p.GetPointerA(), p.GetMatrixA(), p.GetPointerB(), p.GetMatrixB(), p.GetTolerance()), m_p(p)
    {
    }

    int Measure(ZrGDWorkContext& context, int faceA, int faceB, sDISTANCE& e) const
    {
        return context.DistanceFaceFace(m_p.GetPointerA(), m_p.GetPointerB(), faceA, faceB, m_p.GetMatrixA(), m_p.GetMatrixB(), &e.distance,
                                        e.pointA.Data(), e.pointB.Data(), &e.triangleA, &e.triangleB);
    }
    double LowerBound(ZrGDWorkContext& context, int faceA, int faceB) const
    {
        return context.FaceFaceLowerBound(m_p.GetPointerA(), m_p.GetPointerB(), faceA, faceB, m_p.GetMatrixA(), m_p.GetMatrixB());
    }
    int SubBoxes(bool sideA, const ZrTArray<int>& faces, ZrFaceBoxRecords& records)
    {
        return sideA ? gridA.GetFaceSubBoxes(m_p.GetPointerA(), faces, m_p.GetMatrixA(), m_p.GetTolerance(), records, nullptr)
                     : gridB.GetFaceSubBoxes(m_p.GetPointerB(), faces, m_p.GetMatrixB(), m_p.GetTolerance(), records, nullptr);
    }

private:
    const ZrGDParamMultiTess& m_p;
};

// The prepared faces behind a pointer that wraps a stored surface tessellation whole in every face,
// all of whose faces it designates, or null.
const ZrGDPreparedFaces* PreparedFacesOf(const ZrMultiTessPointer* pointer)
{
    int n = 0;
    if (!pointer || pointer->Type() != 3) return nullptr;
    const auto* wrapped = static_cast<const ZrAnyTessDataPointer*>(pointer->GetPointers(n));
    const ZrAnyTessData* tessellation = wrapped && wrapped->GetFaceIndex() == -1 ? StoredTessellationOf(pointer) : nullptr;
    const ZrGDPreparedFaces* prepared = tessellation ? ZrGDPreparedFaces::Of(*tessellation) : nullptr;
    return prepared && prepared->IsWhole() ? prepared : nullptr;
}

// Every placed point of the side finite: its placed boxes then bound what the kernel boxes.
bool PlacesFinitely(ZrGDPlacedSide& side)
{
    const int root = side.Prepared().FacesRoot();
    if (root < 0) return true;
    const ZrgBoundingBox& hull = side.FacesNodeHull(root);
    return std::isfinite(hull.min.x) && std::isfinite(hull.min.y) && std::isfinite(hull.min.z) && std::isfinite(hull.max.x) &&
           std::isfinite(hull.max.y) && std::isfinite(hull.max.z);
}

// Pointer A and pointer B of a ZrGDParamMultiTess over their prepared faces, as the search's cache
// holds them (their measurements go there too).
class PreparedSides {
public:
    static constexpr ZrRefineCallback kCallback = RefineMultiMulti;
    static constexpr bool kStepBeforeFinalPass = false;

    PreparedSides(const ZrGDParamMultiTess& p, const ZrGDPreparedFaces& facesA, const ZrGDPreparedFaces& facesB)
        : m_p(p), m_a(cache.AddPreparedSide(p.GetPointerA(), p.GetMatrixA(), facesA, p.GetEpsilon())),
          m_b(cache.AddPreparedSide(p.GetPointerB(), p.GetMatrixB(), facesB, p.GetEpsilon()))
    {
    }

    bool PlacesFinitely() const { return ::PlacesFinitely(m_a) && ::PlacesFinitely(m_b); }

    int Measure(ZrGDWorkContext& context, int faceA, int faceB, sDISTANCE& e) const
    {
        return context.DistanceFaceFace(m_p.GetPointerA(), m_p.GetPointerB(), faceA, faceB, m_p.GetMatrixA(), m_p.GetMatrixB(), &e.distance,
                                        e.pointA.Data(), e.pointB.Data(), &e.triangleA, &e.triangleB);
    }
    bool Inside(int face, bool sideA) const { return face == -1 || (face >= 0 && face < (sideA ? m_a : m_b).Prepared().FaceCount()); }
    std::vector<ZrItemPair> NearestPairs(ZrGDWorkContext& context, std::size_t count, const ZrTArray<int>* listA, const ZrTArray<int>* listB)
    {
        const auto measureBelow = [&](int fa, int fb, double bound) {
            sDISTANCE e;
            context.bound = bound;
            const bool below = Measure(context, fa, fb, e) == 0 && e.distance < kNoPairDistance;
            context.bound = DBL_MAX;
            return below ? context.lastSquaredDistance : DBL_MAX;
        };
        return NearestPreparedFacePairs(m_a, m_b, count, listA ? (*listA)[0] : -1, listB ? (*listB)[0] : -1, measureBelow);
    }
    int Search(double threshold, ZrArrayOfDistances& out, const ZrTArray<int>* listA, const ZrTArray<int>* listB, sREFINECONTEXT* refine)
    {
        return SearchPreparedPairs(m_a, m_b, threshold, out, listA, listB, refine);
    }
    int TightenLowerBounds(ZrArrayOfDistances& out, double tolerance, double enough)
    {
        return TightenEachLowerBound(out, true, [&](int i) { return PreparedSubBoxBound(m_a, out[i].faceA, m_b, out[i].faceB, tolerance, enough); });
    }

    ZrGDMeasureCache cache;

private:
    const ZrGDParamMultiTess& m_p;
    ZrGDPlacedSide& m_a;
    ZrGDPlacedSide& m_b;
};

}  // namespace

int ZrGraphDistanceMultiTess::DistanceMinimize(const ZrGDParamMultiTess& p, ZrArrayOfDistances& out, double maxDistance)
{
    // A side given as null has no wrapper; a wrapper over nothing holds no pointer.
    int n = 0;
    if (!p.GetPointerA() || !p.GetPointerB() || !p.GetPointerA()->GetPointers(n) || !p.GetPointerB()->GetPointers(n)) return -1;
    const ZrGDPreparedFaces* facesA = PreparedFacesOf(p.GetPointerA());
    const ZrGDPreparedFaces* facesB = facesA ? PreparedFacesOf(p.GetPointerB()) : nullptr;
    if (facesA && facesB) {
        PreparedSides sides(p, *facesA, *facesB);
        if (sides.PlacesFinitely()) return MinimizeFacePairs(sides, p, p.GetFaceA(), p.GetFaceB(), out, maxDistance);
    }
    PointerSides sides(p);
    return MinimizeFacePairs(sides, p, p.GetFaceA(), p.GetFaceB(), out, maxDistance);
}
