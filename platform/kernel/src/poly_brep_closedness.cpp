// ZrPolyBrepModel::IsSolid: a mesh is closed when, with vertices identified by position, every
// directed edge occurs exactly once and its reverse exactly once (each edge borders two triangles
// of opposite orientation). Triangles with coincident corners are left out.
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_iterators.h"

namespace {

using Position = std::array<float, 3>;

class EdgeCounter {
public:
    // False when a vertex is not finite.
    bool AddTriangle(const float* a, const float* b, const float* c)
    {
        const int ids[3] = {Id(a), Id(b), Id(c)};
        if (ids[0] < 0 || ids[1] < 0 || ids[2] < 0) return false;
        // A triangle with two coincident corners is a segment traversed both ways: it adds nothing.
        if (ids[0] == ids[1] || ids[1] == ids[2] || ids[2] == ids[0]) return true;
        for (int i = 0; i < 3; ++i) {
            ++m_directed[{ids[i], ids[(i + 1) % 3]}];
        }
        ++m_triangles;
        return true;
    }

    bool IsClosed() const
    {
        if (m_triangles == 0) return false;
        for (const auto& [edge, uses] : m_directed) {
            if (uses != 1) return false;
            const auto reverse = m_directed.find({edge.second, edge.first});
            if (reverse == m_directed.end() || reverse->second != 1) return false;
        }
        return true;
    }

private:
    int Id(const float* p)
    {
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return -1;
        // Adding 0.0f identifies -0.0f with 0.0f.
        const Position key{p[0] + 0.0f, p[1] + 0.0f, p[2] + 0.0f};
        return m_ids.try_emplace(key, static_cast<int>(m_ids.size())).first->second;
    }

    std::map<Position, int> m_ids;
    std::map<std::pair<int, int>, int> m_directed;
    unsigned m_triangles = 0;
};

bool AddPolyBrep(const ZrPolyBrepData& data, EdgeCounter& counter)
{
    const ZrPoolOfPoints* pool = data.GetPool();
    if (!pool) return false;
    const float* coordinates = pool->GetCoordinates();
    const unsigned count = pool->GetCoordinateCount();
    const auto vertex = [&](int offset) -> const float* {
        return offset >= 0 && static_cast<unsigned>(offset) + 3 <= count ? coordinates + offset : nullptr;
    };
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (int f = 0; f < data.GetNbFaces(); ++f) {
        data.GetFaceEntities(f, triangles, trianglesNoNormal);
        for (const ZrTriangle& t : triangles) {
            const float *a = vertex(t.Point(0)), *b = vertex(t.Point(1)), *c = vertex(t.Point(2));
            if (!a || !b || !c || !counter.AddTriangle(a, b, c)) return false;
        }
        for (const ZrTriangleNoNormal& t : trianglesNoNormal) {
            const float *a = vertex(t.points[0]), *b = vertex(t.points[1]), *c = vertex(t.points[2]);
            if (!a || !b || !c || !counter.AddTriangle(a, b, c)) return false;
        }
    }
    return true;
}

bool AddFaceRecords(const ZrAnyTessData& tessellation, EdgeCounter& counter)
{
    int faceCount = 0;
    const ZrAnySolidFaceTessData* faces = tessellation.GetFaceTessData(&faceCount);
    const float* coordinates = tessellation.GetPointCoordinates();
    const ZrTessPointPool* pool = tessellation.GetPointPool();
    for (int f = 0; f < faceCount; ++f) {
        for (int t = 0; t < faces[f].GetNbTriangles(); ++t) {
            const float* v[3];
            if (faces[f].GetTriangle(coordinates, pool, t, v) != 0 || !counter.AddTriangle(v[0], v[1], v[2])) return false;
        }
    }
    return true;
}

}  // namespace

bool ZrPolyBrepModel::IsSolid() const
{
    if (!m_tessellation) return false;
    EdgeCounter counter;
    const auto* data = DynamicCast<const ZrPolyBrepData>(m_tessellation.Get(), kZrKindPolyBrepData);
    const bool valid = data ? AddPolyBrep(*data, counter) : AddFaceRecords(*m_tessellation, counter);
    return valid && counter.IsClosed();
}
