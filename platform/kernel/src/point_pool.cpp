// ZrPoolOfPoints: float coordinates three per point, added, borrowed and copied.
#include "zrkernel/point_pool.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "zrtolm/strong_assert.h"

// A borrowed block is never held by the own arrays, so only the owner reference is let go.
ZrPoolOfPoints::~ZrPoolOfPoints() { m_owner = nullptr; }

ZrTArray<float>& ZrPoolOfPoints::GetCoordinateArray()
{
    ++m_changeCount;
    Detach();
    return m_coordinates;
}

int ZrPoolOfPoints::AddPoint(float x, float y, float z)
{
    ZrTArray<float>& coordinates = GetCoordinateArray();
    const int offset = static_cast<int>(coordinates.GetSize());
    coordinates.Add(x);
    coordinates.Add(y);
    coordinates.Add(z);
    return offset;
}

void ZrPoolOfPoints::BorrowCoordinates(const float* block, unsigned count, ZrgCountedObject* owner)
{
    ++m_changeCount;
    m_coordinates.SetSize(0);
    m_owner = owner;
    m_borrowedBlock = block;
    m_borrowedCount = block ? count : 0;
    m_borrowed = true;
}

void ZrPoolOfPoints::Detach()
{
    if (!m_borrowed) return;
    m_coordinates.SetSize(m_borrowedCount);
    if (m_borrowedCount) std::memcpy(m_coordinates.GetData(), m_borrowedBlock, m_borrowedCount * sizeof(float));
    m_borrowed = false;
    m_borrowedBlock = nullptr;
    m_borrowedCount = 0;
    m_owner = nullptr;
}

void ZrPoolOfPoints::CopyCoordinatesTo(ZrPoolOfPoints& target) const
{
    const unsigned count = GetCoordinateCount();
    target.m_coordinates.SetSize(count);
    if (count) std::memcpy(target.m_coordinates.GetData(), GetCoordinates(), count * sizeof(float));
}

ZrPoolOfPoints* ZrPoolOfPoints::Clone() const
{
    auto* copy = new ZrPoolOfPoints;
    CopyCoordinatesTo(*copy);
    return copy;
}

void ZrPoolOfPoints::Clear()
{
    ++m_changeCount;
    if (m_borrowed) {
        m_borrowed = false;
        m_borrowedBlock = nullptr;
        m_borrowedCount = 0;
        m_owner = nullptr;
    }
    m_coordinates.SetSize(0);
}

void ZrPoolOfPoints::Transform(const ZrMatrix& matrix)
{
    ZrTArray<float>& coordinates = GetCoordinateArray();
    float* c = coordinates.GetData();
    for (unsigned i = 0; i + 2 < coordinates.GetSize(); i += 3) {
        const double in[3] = {c[i], c[i + 1], c[i + 2]};
        double out[3];
        matrix.TransformPoint(in, out);
        c[i] = static_cast<float>(out[0]);
        c[i + 1] = static_cast<float>(out[1]);
        c[i + 2] = static_cast<float>(out[2]);
    }
}

namespace {

// A cell of the welding grid, its three numbers held as whole doubles: a double reaches far past any float
// coordinate over any positive float tolerance (3e38 over 1e-45), so no cell number overflows. Where the
// numbers grow past 2^53 neighbours no longer differ by one, but there two float coordinates within the
// tolerance are equal (their spacing exceeds the tolerance by 2^29) and share their cell anyway.
struct CellKey {
    double x, y, z;
    bool operator==(const CellKey&) const = default;  // 0.0 == -0.0
};

struct CellHash {
    std::size_t operator()(const CellKey& k) const
    {
        const std::hash<double> hash;  // gives 0.0 and -0.0 one hash
        return hash(k.x) * 73856093u ^ hash(k.y) * 19349663u ^ hash(k.z) * 83492791u;
    }
};

// Grid of cells of the tolerance's size: points within tolerance lie in the same or a neighbouring
// cell. A tolerance that is not positive (0, negative, NaN) welds equal points only, each hashed by its
// own coordinates, so that they too take one hash per point. A non-finite point never merges.
unsigned WeldCoordinates(float* c, unsigned pointCount, float tolerance, ZrTArray<int>& map, ZrTArray<int>& kept)
{
    const bool equalOnly = !(tolerance > 0.0f);
    const float limit = equalOnly ? 0.0f : tolerance;  // the largest difference per axis that merges
    const double cell = static_cast<double>(limit);
    const double reach = equalOnly ? 0.0 : 1.0;  // how far the neighbouring cells lie, in cells
    auto cellOf = [&](float coordinate) { return equalOnly ? coordinate + 0.0 : std::floor(coordinate / cell); };
    std::unordered_map<CellKey, ZrTArray<int>, CellHash> grid;
    map.SetSize(pointCount);
    kept.SetSize(0);
    for (unsigned p = 0; p < pointCount; ++p) {
        const float* v = c + 3 * p;
        const bool finite = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
        int found = -1;
        CellKey key{0, 0, 0};
        if (finite) {
            key = {cellOf(v[0]), cellOf(v[1]), cellOf(v[2])};
            for (double dx = -reach; dx <= reach && found < 0; ++dx)
                for (double dy = -reach; dy <= reach && found < 0; ++dy)
                    for (double dz = -reach; dz <= reach && found < 0; ++dz) {
                        auto it = grid.find({key.x + dx, key.y + dy, key.z + dz});
                        if (it == grid.end()) continue;
                        for (int candidate : it->second) {
                            const float* w = c + 3 * kept[candidate];
                            if (std::fabs(v[0] - w[0]) <= limit && std::fabs(v[1] - w[1]) <= limit && std::fabs(v[2] - w[2]) <= limit) {
                                found = candidate;
                                break;
                            }
                        }
                    }
        }
        if (found < 0) {
            found = static_cast<int>(kept.Add(static_cast<int>(p)));
            if (finite) grid[key].Add(found);
        }
        map[static_cast<int>(p)] = found;
    }
    return kept.GetSize();
}

// Moves the kept points (and their triples in other arrays) to the front.
void Compact(float* c, const ZrTArray<int>& kept)
{
    for (unsigned i = 0; i < kept.GetSize(); ++i) {
        const unsigned from = 3 * static_cast<unsigned>(kept[static_cast<int>(i)]);
        for (int k = 0; k < 3; ++k) c[3 * i + k] = c[from + k];
    }
}

}  // namespace

unsigned ZrPoolOfPoints::Weld(float tolerance, ZrTArray<int>& map)
{
    ZrTArray<float>& coordinates = GetCoordinateArray();
    ZrTArray<int> kept;
    const unsigned count = WeldCoordinates(coordinates.GetData(), coordinates.GetSize() / 3, tolerance, map, kept);
    Compact(coordinates.GetData(), kept);
    coordinates.SetSize(3 * count);
    return count;
}

ZrNormalizedPoolOfPoints::~ZrNormalizedPoolOfPoints() = default;

ZrTArray<float>& ZrNormalizedPoolOfPoints::GetNormalArray()
{
    Detach();
    return m_normals;
}

int ZrNormalizedPoolOfPoints::AddNormal(float x, float y, float z)
{
    ZrTArray<float>& normals = GetNormalArray();
    const int offset = static_cast<int>(normals.GetSize());
    normals.Add(x);
    normals.Add(y);
    normals.Add(z);
    return offset;
}

void ZrNormalizedPoolOfPoints::BorrowNormals(const float* block, unsigned count)
{
    if (!m_borrowed) ThrowStrongAssertFailed();
    m_normals.SetSize(0);
    m_borrowedNormals = block;
    m_borrowedNormalCount = block ? count : 0;
}

void ZrNormalizedPoolOfPoints::Detach()
{
    if (m_borrowedNormals) {
        m_normals.SetSize(m_borrowedNormalCount);
        if (m_borrowedNormalCount) std::memcpy(m_normals.GetData(), m_borrowedNormals, m_borrowedNormalCount * sizeof(float));
        m_borrowedNormals = nullptr;
        m_borrowedNormalCount = 0;
    }
    ZrPoolOfPoints::Detach();
}

ZrPoolOfPoints* ZrNormalizedPoolOfPoints::Clone() const
{
    auto* copy = new ZrNormalizedPoolOfPoints;
    CopyCoordinatesTo(*copy);
    const unsigned count = GetNormalCoordinateCount();
    copy->m_normals.SetSize(count);
    if (count) std::memcpy(copy->m_normals.GetData(), GetNormals(), count * sizeof(float));
    return copy;
}

void ZrNormalizedPoolOfPoints::Clear()
{
    m_borrowedNormals = nullptr;
    m_borrowedNormalCount = 0;
    m_normals.SetSize(0);
    ZrPoolOfPoints::Clear();
}

void ZrNormalizedPoolOfPoints::Transform(const ZrMatrix& matrix)
{
    ZrPoolOfPoints::Transform(matrix);
    ZrMatrix inverse;
    if (inverse.SetInverse(matrix) != 0) return;  // a singular map leaves the normals as they are
    ZrTArray<float>& normals = GetNormalArray();
    float* n = normals.GetData();
    for (unsigned i = 0; i + 2 < normals.GetSize(); i += 3) {
        // Inverse transpose applied to a column normal = row normal times the inverse's transpose.
        double out[3];
        for (int c = 0; c < 3; ++c) out[c] = inverse(c, 0) * n[i] + inverse(c, 1) * n[i + 1] + inverse(c, 2) * n[i + 2];
        const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (!(length > 0.0)) continue;
        for (int c = 0; c < 3; ++c) n[i + c] = static_cast<float>(out[c] / length);
    }
}

unsigned ZrNormalizedPoolOfPoints::Weld(float tolerance, ZrTArray<int>& map)
{
    ZrTArray<float>& coordinates = GetCoordinateArray();
    ZrTArray<int> kept;
    const unsigned count = WeldCoordinates(coordinates.GetData(), coordinates.GetSize() / 3, tolerance, map, kept);
    Compact(coordinates.GetData(), kept);
    coordinates.SetSize(3 * count);
    ZrTArray<float>& normals = GetNormalArray();
    if (normals.GetSize() / 3 >= map.GetSize()) {
        Compact(normals.GetData(), kept);
        normals.SetSize(3 * count);
    }
    return count;
}

int ZrNormalizedPoolOfPoints::Weld(float pointTolerance, float normalTolerance, ZrTArray<int>& pointMap, ZrTArray<int>& normalMap,
                                   ZrNormalizedPoolOfPoints& newPool) const
{
    const auto usable = [](float tolerance) { return std::isfinite(tolerance) && tolerance >= 0.0f; };
    if (!usable(pointTolerance) || !usable(normalTolerance) || &newPool == this) return -1;
    // Each block is welded on a copy of its own; the maps then hold offsets (3 x welded number).
    const auto weld = [](const float* block, unsigned count, float tolerance, ZrTArray<int>& map, ZrTArray<float>& welded) {
        welded.SetSize(3 * (count / 3));
        if (welded.GetSize()) std::memcpy(welded.GetData(), block, welded.GetSize() * sizeof(float));
        ZrTArray<int> kept;
        const unsigned n = WeldCoordinates(welded.GetData(), count / 3, tolerance, map, kept);
        Compact(welded.GetData(), kept);
        welded.SetSize(3 * n);
        for (int& entry : map) entry *= 3;
    };
    ZrTArray<int> points, normals;
    ZrTArray<float> weldedPoints, weldedNormals;
    weld(GetCoordinates(), GetCoordinateCount(), pointTolerance, points, weldedPoints);
    weld(GetNormals(), GetNormalCoordinateCount(), normalTolerance, normals, weldedNormals);
    newPool.GetCoordinateArray() = weldedPoints;
    newPool.GetNormalArray() = weldedNormals;
    pointMap = points;
    normalMap = normals;
    return 0;
}
