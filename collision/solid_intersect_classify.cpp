// The solid intersector's run and its last stage: every new triangle is classified inside, outside
// or on the surface of the other solid by ray parity from its corners and centroid, and the answer
// is spread over neighbouring triangles that no point of the intersection curve separates.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "collision/pool_point_grid.h"
#include "collision/prepared_line_search.h"
#include "collision/solid_intersect_detail.h"
#include "zrkernel/matrix.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/line3d.h"
#include "zrtolm/strong_assert.h"

namespace {

// 2^-23, the float epsilon: the smallest tolerance that float coordinates of a given size support.
constexpr double kFloatEpsilon = 1.1920928955078125e-07;
// Tolerance of the ray tests of ClassifyVertex (a length).
constexpr double kPlainRayTolerance = 1e-12;
// ClassifyVertex2 moves its ray off an edge or corner hit at most this many times; a ray still
// meeting one afterwards is decided by counting edge hits half (as ClassifyVertex does).
constexpr int kMaxRayRestarts = 16;

// A triangle lies in the other surface when its normal and that surface's make an angle whose
// cosine is above this (about 1.4e-5 rad: float-rounded copies of one plane stay well inside).
constexpr double kParallelSurfaceCosine = 1.0 - 1e-10;
// On-surface distance, as a fraction of the tolerance, for the centroid of a triangle that crosses
// the other surface at an angle.
constexpr double kCrossingSurfaceFraction = 1e-3;

const ZrgVector3d kDefaultRay = [] {
    ZrgVector3d d(3.0, 8.0, 4.0);
    const double length = std::sqrt(89.0);
    return ZrgVector3d(d.x / length, d.y / length, d.z / length);
}();

void TriangleWords(const ZrTriangle& triangle, uint32_t words[6])
{
    for (int c = 0; c < 3; ++c) {
        words[2 * c] = static_cast<uint32_t>(triangle.corners[c].point);
        words[2 * c + 1] = static_cast<uint32_t>(triangle.corners[c].normal);
    }
}

bool IsDegenerateHit(unsigned char code) { return code == kLocationOnEdge || code == kLocationOnVertex; }

// Parity score of hits: a crossing through the interior (or at the origin) counts 1, through an
// edge one half, through a corner nothing; the ceiling of the sum.
int HalfCountedCrossings(const std::vector<RayHit>& hits)
{
    double score = 0.0;
    for (const RayHit& hit : hits) {
        if (hit.code == kLocationOnEdge) score += 0.5;
        else if (hit.code != kLocationOnVertex) score += 1.0;
    }
    return static_cast<int>(std::ceil(score));
}

}  // namespace

int CompareHitParameter(const void* a, const void* b)
{
    const double ta = static_cast<const RayHit*>(a)->t, tb = static_cast<const RayHit*>(b)->t;
    if (ta < tb) return -1;
    if (tb < ta) return 1;
    return 0;
}

bool ZrMivoSolidIntersect::CanBeClassifiedAgainst() const
{
    if (!m_tessInput) return false;
    int count = 0;
    return m_tessInput->GetFaceTessData(&count) != nullptr || m_tessInput->GetNbTriangles() == 0;
}

int ZrMivoSolidIntersect::Intersect(ZrMivoSolidIntersect* first, ZrMivoSolidIntersect* second, double tolerance, bool& fullContact)
{
    if (!first || !second) return kSolidIntersectNoInput;
    if (!first->CanBeClassifiedAgainst() || !second->CanBeClassifiedAgainst()) return -1;
    ZrgBoundingBox common = first->m_box;
    common.IntersectWith(second->m_box);
    double largest = 0.0;
    for (const double c : {common.min.x, common.min.y, common.min.z, common.max.x, common.max.y, common.max.z})
        largest = std::fmax(largest, std::fabs(c));
    if (largest * kFloatEpsilon > tolerance) tolerance = largest * kFloatEpsilon;

    if (const int status = ComputeIntersectSegment(first, second, tolerance); status != 0) return status;
    for (ZrMivoSolidIntersect* object : {first, second}) {
        if (!object->m_pool) ThrowStrongAssertFailed();
        ZrgBoundingBox region;
        for (const SolidFaceRecord* record : object->m_faceRecords)
            if (record && record->IsActive()) region.Add(LookupRegion(*record, tolerance));
        ZrPoolPointGrid grid(*object->m_pool, region);
        for (SolidFaceRecord* record : object->m_faceRecords)
            if (record && record->IsActive())
                if (const int status = RetriangulateAlongSegments(*record, &tolerance, grid); status != 0) return status;
    }
    if (const int status = first->Classify(second); status != 0) return status;
    if (const int status = second->Classify(first); status != 0) return status;
    fullContact = first->IsFullContact() || second->IsFullContact();
    return 0;
}

// Where faces of the two solids lie in one plane, both solids' triangles there are on the other's
// surface (class 8), and the output takes only inside triangles. Facing the same way, that part of
// the plane bounds both solids, so it bounds their common volume too: taken from one solid (its
// triangles become inside), it closes the interference body. Facing each other, the solids only
// touch there.
int ZrMivoSolidIntersect::KeepSharedSurface(const ZrMivoSolidIntersect* other)
{
    for (SolidFaceRecord* record : m_faceRecords) {
        if (!record || !record->IsActive()) continue;
        for (unsigned t = 0; t < record->newTriangles.GetSize(); ++t) {
            if (record->classes[t] != kSolidClassOnSurface) continue;
            ZrgVector3d corners[3];
            ReadTriangleCorners(*m_pool, record->newTriangles[t], corners);
            ZrgVector3d normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
            if (normal.Normalize() != 0) continue;
            const ZrgVector3d sum = corners[0] + corners[1] + corners[2];
            const ZrgVector3d centroid(sum.x / 3.0, sum.y / 3.0, sum.z / 3.0);
            char found = 0;
            ZrgVector3d surfaceNormal;
            if (const int status = other->ClassifyPoint(centroid, &normal, true, other->GetTolerance(), found, &surfaceNormal); status != 0)
                return status;
            if (found == static_cast<char>(kSolidClassOnSurface) && Dot(normal, surfaceNormal) > 0.0) record->classes[t] = kSolidClassInside;
        }
    }
    return 0;
}

int ZrMivoSolidIntersect::IntialiseClassVertex()
{
    if (!m_pool) return kSolidIntersectNoInput;
    const unsigned count = m_pool->GetCoordinateCount() / 3;
    m_vertexClasses.SetSize(count);
    for (unsigned i = 0; i < count; ++i)
        m_vertexClasses[i] = static_cast<int>(i) < m_initialPointCount ? kSolidClassUnclassified : kSolidClassOnSurface;
    return 0;
}

int ZrMivoSolidIntersect::Classify(ZrMivoSolidIntersect* other)
{
    if (const int status = IntialiseClassVertex(); status != 0) return status;
    for (SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive())
            if (const int status = ClassifyFaceTriangles(*record, other, m_vertexClasses); status != 0) return status;
    return 0;
}

bool FaceIsFullContact(const SolidFaceRecord& record)
{
    for (const unsigned char c : record.classes)
        if (c == kSolidClassInside) return false;
    return true;
}

bool ZrMivoSolidIntersect::IsFullContact() const
{
    for (const SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive() && !FaceIsFullContact(*record)) return false;
    return true;
}

int ClassifyFaceTriangles(SolidFaceRecord& record, ZrMivoSolidIntersect* other, ZrTArray<unsigned char>& vertexClasses)
{
    const unsigned n = record.newTriangles.GetSize();
    if (n == 0) return 0;
    const ZrPtr<ZrPoolOfPoints>* pool = &record.owner->PoolOfPoints();
    ZrTArray<int> stack;
    stack.SetCapacity(n / 10);
    for (unsigned t = 0; t < n; ++t) {
        if (record.classes[t] != kSolidClassNewTriangle) continue;
        if (const int status = ClassifyTriangle(pool, record.newTriangles[t], other, vertexClasses, record.classes[t]); status != 0)
            return status;
        stack.Add(static_cast<int>(t));
    }

    static_assert(sizeof(ZrTriangle) == 6 * sizeof(uint32_t), "a triangle record is six 32-bit words");
    ZrTArray<int> neighbours;
    ComputeTriangleNeighbours(reinterpret_cast<const uint32_t*>(record.newTriangles.GetData()), n, neighbours);

    // A triangle passes its class to unclassified neighbours that touch no point of the
    // intersection curve (vertex class 8), so the curve stops the flood.
    auto flood = [&]() {
        while (stack.GetSize() > 0) {
            const int t = stack[static_cast<int>(stack.GetSize()) - 1];
            stack.SetSize(stack.GetSize() - 1);
            const unsigned char cls = record.classes[t];
            if (cls != kSolidClassInside && cls != kSolidClassOutside) continue;
            for (int e = 2; e >= 0; --e) {
                const int u = neighbours[3 * t + e];
                if (u == static_cast<int>(n) || record.classes[u] != kSolidClassUnclassified) continue;
                bool touchesCurve = false;
                for (int c = 0; c < 3; ++c)
                    if (vertexClasses[record.newTriangles[u].Point(c) / 3] == kSolidClassOnSurface) touchesCurve = true;
                if (touchesCurve) continue;
                record.classes[u] = cls;
                stack.Add(u);
            }
        }
    };
    flood();
    // Every triangle before the scan position is classified already (the flood only fills
    // unclassified ones), so the scan never goes back.
    for (unsigned t = 0; t < n; ++t) {
        if (record.classes[t] != kSolidClassUnclassified) continue;
        if (const int status = ClassifyTriangle(pool, record.newTriangles[t], other, vertexClasses, record.classes[t]); status != 0)
            return status;
        if (record.classes[t] == kSolidClassInside || record.classes[t] == kSolidClassOutside) {
            stack.Add(static_cast<int>(t));
            flood();
        }
    }
    return 0;
}

int ClassifyTriangle(const ZrPtr<ZrPoolOfPoints>* pool, const ZrTriangle& triangle, const ZrMivoSolidIntersect* other,
                     ZrTArray<unsigned char>& vertexClasses, unsigned char& out)
{
    ZrgVector3d corners[3];
    ReadTriangleCorners(**pool, triangle, corners);
    bool anyInside = false, anyOutside = false, anyOnSurface = false;
    auto note = [&](unsigned char answer) {
        anyInside |= answer == kSolidClassInside;
        anyOutside |= answer == kSolidClassOutside;
        anyOnSurface |= answer == kSolidClassOnSurface;
    };

    unsigned char cls = kSolidClassOnSurface;
    for (int c = 2; c >= 0; --c) {
        const int point = triangle.Point(c) / 3;
        unsigned char answer = vertexClasses[point];
        if (answer == kSolidClassUnclassified) {
            char found = 0;
            if (const int status = other->ClassifyVertex2(corners[c], nullptr, true, found); status != 0) return status;
            answer = static_cast<unsigned char>(found);
            if (answer != kSolidClassUnclassified) vertexClasses[point] = answer;
        }
        note(answer);
        if (answer != kSolidClassInside && answer != kSolidClassOutside) continue;
        if (cls == kSolidClassOnSurface) {
            cls = answer;
        } else if (cls != answer) {
            cls = kSolidClassMixed;
            break;
        }
    }
    if (cls != kSolidClassOutside) {
        const ZrgVector3d sum = corners[0] + corners[1] + corners[2];
        const ZrgVector3d centroid(sum.x / 3.0, sum.y / 3.0, sum.z / 3.0);
        ZrgVector3d normal = Cross(corners[0] - corners[1], corners[2] - corners[1]);
        const bool hasNormal = normal.Normalize() == 0;
        char found = 0;
        ZrgVector3d surfaceNormal;
        const ZrgVector3d* direction = hasNormal ? &normal : nullptr;
        if (const int status = other->ClassifyPoint(centroid, direction, true, other->GetTolerance(), found, &surfaceNormal); status != 0)
            return status;
        // A triangle with every corner on the curve can be so small or thin that its centroid comes
        // within the tolerance of the other surface while it crosses that surface at an angle: it
        // is not part of the surface, and parity with a tight on-surface distance decides its side.
        if (found == kSolidClassOnSurface && !anyInside && !anyOutside && hasNormal &&
            std::fabs(Dot(normal, surfaceNormal)) < kParallelSurfaceCosine) {
            const double tight = other->GetTolerance() * kCrossingSurfaceFraction;
            if (const int status = other->ClassifyPoint(centroid, direction, true, tight, found, nullptr); status != 0) return status;
        }
        cls = static_cast<unsigned char>(found);
        note(cls);
    }
    out = anyOutside ? kSolidClassOutside : anyInside ? kSolidClassInside : anyOnSurface ? kSolidClassOnSurface : cls;
    return 0;
}

const ZrPreparedLineSearch* ZrMivoSolidIntersect::LineSearch() const
{
    // The pool is the tessellation's points as they were at creation: a tessellation changed since
    // has hierarchies of other points.
    if (!m_lineSearchMade && m_tessInput && m_tessInput->GetChangeCount() == m_tessChangeCount) {
        m_lineSearchMade = true;
        m_lineSearch = std::make_shared<const ZrPreparedLineSearch>(*m_tessInput, m_matrix, m_tolerance, m_box);
    }
    return m_tessInput && m_tessInput->GetChangeCount() == m_tessChangeCount ? m_lineSearch.get() : nullptr;
}

int ZrMivoSolidIntersect::ClassifyVertex2(const ZrgVector3d& point, const ZrgVector3d* direction, bool onSurfaceAnswers8,
                                          char& cls) const
{
    return ClassifyPoint(point, direction, onSurfaceAnswers8, m_tolerance, cls, nullptr);
}

int ZrMivoSolidIntersect::ClassifyPoint(const ZrgVector3d& point, const ZrgVector3d* direction, bool onSurfaceAnswers8,
                                        double surfaceTolerance, char& cls, ZrgVector3d* surfaceNormal) const
{
    int faceRecordCount = 0;
    if (!m_tessInput || !m_tessInput->GetFaceTessData(&faceRecordCount)) return -1;
    if (!m_pool) ThrowStrongAssertFailed();
    const float* coordinates = m_pool->GetCoordinates();

    ZrgVector3d d = direction ? *direction : kDefaultRay;
    ZrgVector3d origin = point;
    int crossings = 0;
    std::vector<RayHit> hits;
    ZrTArray<int> indexed;
    std::vector<int> candidates;
    std::vector<std::pair<int, int>> everyFace;
    const ZrPreparedLineSearch* search = LineSearch();
    for (int restarts = 0;; ++restarts) {
        const ZrgLine3d line(origin, d, ZrgLine3d::kSpaceDimension);
        double nearest = DBL_MAX;
        bool clean = true;
        hits.clear();
        // Face i's candidates, met by its grown box at or before the nearest edge or corner hit so
        // far: tested in order. true when the origin lies on one of them (the class is then set).
        const auto testFace = [&](unsigned i, const int* first, const int* last) {
            SolidFaceRecord* record = i < m_faceRecords.GetSize() ? m_faceRecords[i] : nullptr;
            if (!record || i >= m_faceBoxes.GetSize()) return false;
            double entry = 0.0, exit = 0.0;
            if (GrownBox(m_faceBoxes[i], m_tolerance).IntersectLine(line, &entry, &exit) != 0) return false;
            if (!(entry <= nearest || exit <= nearest)) return false;
            for (const int* c = first; c != last; ++c) {
                const ZrTriangle& triangle = record->triangles[*c];
                uint32_t words[6];
                TriangleWords(triangle, words);
                unsigned char code = kLocationOutside;
                double t = 0.0;
                RayTriangleHit(origin.Data(), d.Data(), words, coordinates, nullptr, surfaceTolerance, &code, &t);
                if (code == kLocationOutside) continue;
                if (code == kRayOriginOnTriangle && onSurfaceAnswers8) {
                    if (surfaceNormal) {
                        ZrgVector3d corners[3];
                        ReadTriangleCorners(*m_pool, triangle, corners);
                        *surfaceNormal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
                        surfaceNormal->Normalize();
                    }
                    cls = static_cast<char>(kSolidClassOnSurface);
                    return true;
                }
                hits.push_back({static_cast<int>(i), triangle, t, code});
                if (IsDegenerateHit(code)) {
                    clean = false;
                    if (t < nearest) nearest = t;
                }
            }
            return false;
        };
        if (search && search->ServesAll()) {
            // Faces without candidates add no hit: only the others are visited, in face order.
            search->CollectAll(origin, d, everyFace);
            for (std::size_t k = 0; k < everyFace.size();) {
                std::size_t end = k;
                candidates.clear();
                while (end < everyFace.size() && everyFace[end].first == everyFace[k].first) candidates.push_back(everyFace[end++].second);
                if (testFace(static_cast<unsigned>(everyFace[k].first), candidates.data(), candidates.data() + candidates.size())) return 0;
                k = end;
            }
        } else {
            for (unsigned i = 0; i < m_faceBoxes.GetSize(); ++i) {
                SolidFaceRecord* record = i < m_faceRecords.GetSize() ? m_faceRecords[i] : nullptr;
                if (!record) continue;
                if (search && search->Serves(static_cast<int>(i))) {
                    search->Collect(static_cast<int>(i), origin, d, candidates);
                } else {
                    // The box test comes first, as the index is built on the first query.
                    double entry = 0.0, exit = 0.0;
                    if (GrownBox(m_faceBoxes[i], m_tolerance).IntersectLine(line, &entry, &exit) != 0) continue;
                    if (!(entry <= nearest || exit <= nearest)) continue;
                    if (const int status = QueryFaceSearchIndex(*record, origin, d, true, &m_tolerance, indexed); status != 0) return status;
                    candidates.assign(indexed.GetData(), indexed.GetData() + indexed.GetSize());
                }
                if (testFace(i, candidates.data(), candidates.data() + candidates.size())) return 0;
            }
        }
        if (clean) {
            crossings += static_cast<int>(hits.size());
            break;
        }
        std::qsort(hits.data(), hits.size(), sizeof(RayHit), CompareHitParameter);
        if (restarts == kMaxRayRestarts) {
            crossings += HalfCountedCrossings(hits);
            break;
        }
        // Count the proper crossings before the first edge or corner hit and move the ray's origin
        // halfway between it and the hit before, aiming from the point at the hit triangle's centroid.
        std::size_t k = 0;
        while (!IsDegenerateHit(hits[k].code)) ++k;
        crossings += static_cast<int>(k);
        const double before = k > 0 ? hits[k - 1].t : 0.0;
        origin = origin + d * ((before + hits[k].t) / 2.0);
        ZrgVector3d hitCorners[3];
        ReadTriangleCorners(*m_pool, hits[k].triangle, hitCorners);
        const ZrgVector3d sum = hitCorners[0] + hitCorners[1] + hitCorners[2];
        ZrgVector3d aim = ZrgVector3d(sum.x / 3.0, sum.y / 3.0, sum.z / 3.0) - point;
        if (aim.Normalize() == 0) d = aim;  // a zero aim would meet nothing: the direction stays
    }
    cls = static_cast<char>(crossings % 2 == 1 ? kSolidClassInside : kSolidClassOutside);
    return 0;
}

int ZrMivoSolidIntersect::ClassifyVertex(const ZrgVector3d& point, const ZrgVector3d* direction, char& cls) const
{
    if (!m_pool) ThrowStrongAssertFailed();
    const float* coordinates = m_pool->GetCoordinates();
    const ZrgVector3d d = direction ? *direction : kDefaultRay;
    const ZrgLine3d line(point, d, ZrgLine3d::kSpaceDimension);
    std::vector<RayHit> hits;
    auto test = [&](const ZrTriangle& triangle, double tolerance) {
        uint32_t words[6];
        TriangleWords(triangle, words);
        unsigned char code = kLocationOutside;
        RayTriangleHit(point.Data(), d.Data(), words, coordinates, nullptr, tolerance, &code, nullptr);
        if (code != kLocationOutside) hits.push_back({-1, triangle, 0.0, code});
        return code == kRayOriginOnTriangle;
    };
    auto onSurface = [&cls]() {
        cls = static_cast<char>(kSolidClassOnSurface);
        return 0;
    };
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (unsigned i = 0; i < m_faceBoxes.GetSize(); ++i) {
        if (GrownBox(m_faceBoxes[i], m_tolerance).IntersectLine(line) != 0) continue;
        if (m_tessInput) {
            ZrAnyIteratorTriangle iterator(m_tessInput->GetFace(static_cast<int>(i)), m_tessInput->GetPointCoordinates(), 0,
                                           m_tessInput->GetPointPool());
            int offsets[3];
            while (iterator.NextTriangleIndices(offsets) == 0)
                if (test(ZrTriangle(offsets[0], offsets[1], offsets[2]), m_tolerance)) return onSurface();
        } else if (m_polyBrepInput) {
            if (m_polyBrepInput->GetFaceEntities(static_cast<int>(i), triangles, trianglesNoNormal) != 0) return kSolidIntersectNoInput;
            for (const ZrTriangle& triangle : triangles)
                if (test(triangle, kPlainRayTolerance)) return onSurface();
            for (const ZrTriangleNoNormal& triangle : trianglesNoNormal)
                if (test(ZrTriangle(triangle.points[0], triangle.points[1], triangle.points[2]), kPlainRayTolerance)) return onSurface();
        } else if (m_arrayInput) {
            const auto* entry = dynamic_cast<const ZrPolyBrepData*>((*m_arrayInput)[static_cast<int>(i)].Get());
            if (!entry) ThrowStrongAssertFailed();
            for (const ZrTriangle& triangle : entry->GetTriangles())
                if (test(triangle, kPlainRayTolerance)) return onSurface();
        }
    }
    cls = static_cast<char>(HalfCountedCrossings(hits) % 2 == 1 ? kSolidClassInside : kSolidClassOutside);
    return 0;
}

int ClassifyFaceContact(SolidFaceRecord& record, const ZrMivoSolidIntersect* other)
{
    const ZrPoolOfPoints& pool = *record.owner->PoolOfPoints();
    for (unsigned t = 0; t < record.newTriangles.GetSize(); ++t) {
        if (record.classes[t] != kSolidClassOnSurface) continue;
        ZrgVector3d corners[3];
        ReadTriangleCorners(pool, record.newTriangles[t], corners);
        const ZrgVector3d sum = corners[0] + corners[1] + corners[2];
        const ZrgVector3d centroid(sum.x / 3.0, sum.y / 3.0, sum.z / 3.0);
        ZrgVector3d normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        const ZrgVector3d* direction = normal.Normalize() == 0 ? &normal : nullptr;
        char own = 0, others = 0;
        if (const int status = record.owner->ClassifyVertex2(centroid, direction, false, own); status != 0) return status;
        if (const int status = other->ClassifyVertex2(centroid, direction, false, others); status != 0) return status;
        if (own != others) record.classes[t] = kSolidClassInside;
    }
    return 0;
}

int ZrMivoSolidIntersect::ClassifyContact(const ZrMivoSolidIntersect* other)
{
    int first = 0;
    for (SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive())
            if (const int status = ClassifyFaceContact(*record, other); status != 0 && first == 0) first = status;
    return first;
}
