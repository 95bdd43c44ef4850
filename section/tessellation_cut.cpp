// ZrSection::Cut on poly-brep data: each entity array in use is sliced in the fixed array order.
#include <vector>

#include "section/plane_slicing.h"
#include "section/prepared_triangles.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/section.h"

namespace {

// The entity-kind bits of ZrPolyBrepData::GetEntityKindMask, in the order the arrays are sliced.
enum EntityKindBit : int {
    kPolyFaces = 0x01,
    kTriangles = 0x02,
    kFans = 0x04,
    kStripes = 0x08,
    kPolyFacesNoNormal = 0x10,
    kTrianglesNoNormal = 0x20,
    kFansNoNormal = 0x40,
    kStripesNoNormal = 0x80,
};

// The running squared tolerance each triangle-based array starts with.
constexpr double kInitialRunningTolerance = 1.0;

// Slices every triangle of a single-triangle array of data into segments. Only the triangles the
// plane reaches by the data's kept box hierarchy are cut, in array order, so that the running
// tolerance sees them as a cut of every triangle would; those with a box from the hierarchy's
// copies of their corners, the others through the pool.
template <class Triangle, class CutOne>
void CutReachedTriangles(const ZrPolyBrepData& data, bool withNormals, const ZrSArray<Triangle>& triangles, const ZrgVector3d& point,
                         const ZrgVector3d& normal, CutOne cutOne, ZrSArray<ZrPtr<ZrgCurve>>& segments)
{
    std::vector<ZrSectionPreparedTriangles::Reached> reached;
    ZrSectionPreparedTriangles::Of(data, withNormals).CollectReached(point, normal, reached);
    const ZrPtr<ZrPoolOfPoints> pool(data.GetPool());
    double running = kInitialRunningTolerance;
    // Gathered first, so that the list grows once rather than by its growth rule.
    std::vector<ZrPtr<ZrgCurve>> found;
    found.reserve(reached.size());
    for (const ZrSectionPreparedTriangles::Reached& triangle : reached) {
        ZrgCurve* segment = nullptr;
        const float* c = triangle.corners;
        const int made = c ? CutTriangle(point, normal, c, c + 3, c + 6, running, segment) : cutOne(pool, point, normal, triangles[triangle.triangle], running, segment);
        if (made == 1) found.emplace_back(segment);
    }
    segments.Alloc(segments.GetSize() + static_cast<unsigned>(found.size()));
    for (const ZrPtr<ZrgCurve>& segment : found) segments.Add(segment);
    RemoveDuplicateSegments(segments);
}

// Slices every fan or strip of an array, each through a list of its own.
template <class Entity, class CutOne>
void CutEachSequence(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<Entity>& entities, const ZrgVector3d& point, const ZrgVector3d& normal,
                     CutOne cutOne, ZrSArray<ZrPtr<ZrgCurve>>& segments)
{
    double running = kInitialRunningTolerance;
    ZrSArray<ZrPtr<ZrgCurve>> local;
    for (const Entity& entity : entities)
        if (cutOne(pool, point, normal, entity, running, local) > 0) segments.Append(local);
    RemoveDuplicateSegments(segments);
}

// Slices every polygonal face of an array into out.
template <class Face>
void SliceEachFace(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<Face>& faces, const ZrgVector3d& point, const ZrgVector3d& normal,
                   ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    ZrTStructArray<ZrgVector3d> crossings;
    for (const Face& face : faces) {
        crossings.SetSize(0);
        CollectPolygonCrossings(pool, point, normal, face.loops, crossings);
        SlicePolygons(crossings, out);
    }
}

}  // namespace

int ZrSection::Cut(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrCoordinateSystem* coordinateSystem)
{
    return CreatePlanarSectionCurves(data, point, normal, coordinateSystem);
}

int ZrSection::CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal,
                                         const ZrCoordinateSystem* coordinateSystem)
{
    const int mask = data.GetEntityKindMask();
    const ZrPtr<ZrPoolOfPoints> pool(data.GetPool());
    int sliced = 0;
    // The single-triangle arrays are sliced with the data, which keep their box hierarchies.
    auto slice = [&](int bit, const auto& source, const auto& entities) {
        if ((mask & bit) && CreatePlanarSectionCurves(source, entities, point, normal, coordinateSystem) == 0) sliced |= bit;
    };
    slice(kPolyFaces, pool, data.GetPolyFaces());
    slice(kTriangles, data, data.GetTriangles());
    slice(kFans, pool, data.GetFans());
    slice(kStripes, pool, data.GetStripes());
    slice(kPolyFacesNoNormal, pool, data.GetPolyFacesNoNormal());
    slice(kTrianglesNoNormal, data, data.GetTrianglesNoNormal());
    slice(kFansNoNormal, pool, data.GetFansNoNormal());
    slice(kStripesNoNormal, pool, data.GetStripesNoNormal());
    return sliced;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrPolyFace>& faces, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    // These faces share a list of their own, cleared of duplicates before it joins the segments.
    ZrSArray<ZrPtr<ZrgCurve>> local;
    SliceEachFace(pool, faces, point, normal, local);
    RemoveDuplicateSegments(local);
    segments.Append(local);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrSArray<ZrTriangle>& triangles, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutReachedTriangles(data, true, triangles, point, normal, CutTriangles, segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleFan>& fans, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutEachSequence(pool, fans, point, normal, CutTriangleFans, segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleStripe>& stripes, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutEachSequence(pool, stripes, point, normal, CutTriangleStripes, segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrPolyFaceNoNormal>& faces, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    SliceEachFace(pool, faces, point, normal, segments);
    RemoveDuplicateSegments(segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPolyBrepData& data, const ZrSArray<ZrTriangleNoNormal>& triangles, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutReachedTriangles(data, false, triangles, point, normal, CutTrianglesNoNormal, segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleFanNoNormal>& fans, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutEachSequence(pool, fans, point, normal, CutTriangleFansNoNormal, segments);
    return 0;
}

int ZrSection::CreatePlanarSectionCurves(const ZrPtr<ZrPoolOfPoints>& pool, const ZrSArray<ZrTriangleStripeNoNormal>& stripes, const ZrgVector3d& point,
                                         const ZrgVector3d& normal, const ZrCoordinateSystem*)
{
    CutEachSequence(pool, stripes, point, normal, CutTriangleStripesNoNormal, segments);
    return 0;
}
