// The solid intersector's classification rays: candidate triangles from the prepared hierarchies.
#include "collision/prepared_line_search.h"

#include <algorithm>
#include <cmath>

#include "collision/prepared_tessellation.h"

namespace {

// Float rounding of a placed point, and room for the double arithmetic: a fraction of the largest
// coordinate.
constexpr double kPlacedPointRounding = 1.0 / (1 << 22);

}  // namespace

ZrPreparedLineSearch::ZrPreparedLineSearch(const ZrAnyTessData& tessellation, const ZrMatrix* matrix, double tolerance, const ZrgBoundingBox& box)
{
    m_prepared = ZrPreparedTessellation::Of(tessellation);
    if (!m_prepared) return;
    double norm = 1.0;  // bounds how far a model length reaches in the tessellation's frame
    if (matrix) {
        if (m_inverse.SetInverse(*matrix) != 0) {
            m_prepared = nullptr;
            return;
        }
        norm = 0.0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) norm += m_inverse(r, c) * m_inverse(r, c);
        norm = std::sqrt(norm);
        m_placed = true;
    }
    double largest = 0.0;
    for (const double c : {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z}) largest = std::fmax(largest, std::fabs(c));
    m_margin = (tolerance + kPlacedPointRounding * largest) * norm;
    if (!std::isfinite(m_margin)) {
        m_prepared = nullptr;
        return;
    }
    m_servesAll = true;
    for (int f = 0; f < m_prepared->FaceCount(); ++f) m_servesAll = m_servesAll && m_prepared->GetFace(f).complete;
}

bool ZrPreparedLineSearch::Serves(int face) const
{
    return m_prepared && face < m_prepared->FaceCount() && m_prepared->GetFace(face).complete;
}

void ZrPreparedLineSearch::ToFrame(const ZrgVector3d& origin, const ZrgVector3d& direction, double o[3], double d[3]) const
{
    for (int c = 0; c < 3; ++c) o[c] = origin.Data()[c], d[c] = direction.Data()[c];
    if (!m_placed) return;
    m_inverse.TransformPoint(origin.Data(), o);
    for (int c = 0; c < 3; ++c) d[c] = direction.x * m_inverse(0, c) + direction.y * m_inverse(1, c) + direction.z * m_inverse(2, c);
}

void ZrPreparedLineSearch::Collect(int face, const ZrgVector3d& origin, const ZrgVector3d& direction, std::vector<int>& out) const
{
    double o[3], d[3];
    ToFrame(origin, direction, o, d);
    std::vector<const ZrPreparedTessellation::Triangle*> found;
    m_prepared->CollectAlongLine(m_prepared->GetFace(face).root, o, d, m_margin, found);
    out.clear();
    for (const ZrPreparedTessellation::Triangle* t : found) out.push_back(t->number);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void ZrPreparedLineSearch::CollectAll(const ZrgVector3d& origin, const ZrgVector3d& direction, std::vector<std::pair<int, int>>& out) const
{
    double o[3], d[3];
    ToFrame(origin, direction, o, d);
    std::vector<const ZrPreparedTessellation::Triangle*> found;
    m_prepared->CollectAlongLine(m_prepared->AllFacesRoot(), o, d, m_margin, found);
    out.clear();
    for (const ZrPreparedTessellation::Triangle* t : found) out.emplace_back(t->face, t->number);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
