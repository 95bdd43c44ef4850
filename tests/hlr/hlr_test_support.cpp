/*
 * Builds small tessellations and model items for the hidden-line tests, and collects and compares
 * the polylines a map delivers. Geometry is stored as flat coordinates, so point references are
 * offsets of three per point. The cube's wires take their keys from one shared edge numbering, so
 * tests can look up an edge's corners and faces by the same number. Raw objects go into ZrPtr
 * holders, which release them.
 */
#include "hlr_test_support.h"

#include <cmath>
#include <map>
#include <utility>

#include "zrkernel/tessellation_attribute.h"

ZrTestHLRLines::~ZrTestHLRLines()
{
    for (ZrgPolyLine* line : lines) ZrPtr<ZrgPolyLine> release(line);
}

int ZrTestHLRLines::Read(const ZrHLRMap& map)
{
    // The earlier polylines go first, because the call below refills the list and their pointers
    // would be lost.
    for (ZrgPolyLine* line : lines) ZrPtr<ZrgPolyLine> release(line);
    return map.GetHLRPolyLines(lines, &ids);
}

std::vector<std::vector<ZrgVector3d>> ZrTestHLRLines::Points() const
{
    std::vector<std::vector<ZrgVector3d>> points;
    for (const ZrgPolyLine* line : lines) points.emplace_back(line->Points().begin(), line->Points().end());
    return points;
}

ZrMatrix PerspectiveProjection(double nearDistance, double farDistance)
{
    // The default matrix is the identity, so (3, 3) must be cleared for w to be exactly -z. With
    // distances 1 and 10, z = -1 gives depth -1 and z = -10 gives 1. Equal distances would divide
    // by zero.
    ZrMatrix m;
    m(2, 2) = -(farDistance + nearDistance) / (farDistance - nearDistance);
    m(3, 2) = -2.0 * farDistance * nearDistance / (farDistance - nearDistance);
    m(2, 3) = -1.0;
    m(3, 3) = 0.0;
    return m;
}

std::vector<ZrTestCubeEdge> CubeEdges()
{
    // The quads of MakeCubeMesh, face by face.
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    std::map<std::pair<int, int>, int> numbers;
    std::vector<ZrTestCubeEdge> edges;
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k) {
            const int a = quads[f][k], b = quads[f][(k + 1) % 4];
            // The two faces of an edge run along it in opposite directions: 0-4 on face 0 is 4-0
            // on face 2. Sorting the corners gives both the same key, and the first face to meet
            // an edge fixes its number.
            const std::pair<int, int> key(std::min(a, b), std::max(a, b));
            const auto found = numbers.find(key);
            if (found == numbers.end()) {
                numbers[key] = static_cast<int>(edges.size());
                edges.push_back({key.first, key.second, {f, -1}});
            } else {
                edges[static_cast<std::size_t>(found->second)].faces[1] = f;
            }
        }
    return edges;
}

ZrPtr<ZrStoredSTessData> MakeKeyedCubeTess(const ZrgVector3d& origin, double size)
{
    ZrPtr<ZrStoredSTessData> tess = MakeStoredTess(MakeCubeMesh(origin, size), false);
    const std::vector<ZrTestCubeEdge> edges = CubeEdges();
    for (int f = 0; f < 6; ++f)
        for (std::size_t key = 0; key < edges.size(); ++key) {
            const ZrTestCubeEdge& e = edges[key];
            if (e.faces[0] != f && e.faces[1] != f) continue;
            const int offsets[2] = {3 * e.a, 3 * e.b};
            // The same key on both faces is what lets a map join them at one edge.
            tess->AddWire(f, offsets, 2, static_cast<int>(key));
        }
    return tess;
}

ZrPtr<ZrStoredSTessData> MakeSquareTess(double h, double z)
{
    ZrPtr<ZrStoredSTessData> tess(new ZrStoredSTessData);
    const int p0 = tess->AddPoint(float(-h), float(-h), float(z)), p1 = tess->AddPoint(float(h), float(-h), float(z));
    const int p2 = tess->AddPoint(float(h), float(h), float(z)), p3 = tess->AddPoint(float(-h), float(h), float(z));
    tess->BeginFace();
    // Both triangles run counter-clockwise seen from +z.
    tess->AddTriangle(p0, p1, p2);
    tess->AddTriangle(p0, p2, p3);
    return tess;
}

ZrPtr<ZrRepresentationItem> MakeSurfaceItem(const ZrPtr<ZrAnyTessData>& tessellation, int face)
{
    return WithTessellationAttribute(new ZrPolyBrepModel(tessellation), new ZrAnyTessDataPointer(tessellation, face));
}

ZrPtr<ZrRepresentationItem> WithTessellationAttribute(ZrRepresentationItem* item, ZrMemoryManageableObject* object)
{
    // Both objects are held before the attach call, so an exception there would not leak them.
    ZrPtr<ZrRepresentationItem> held(item);
    ZrPtr<ZrMemoryManageableObject> attached(object);
    ZrAttachTessellationAttribute(held, attached);
    return held;
}

bool SamePolyline(const std::vector<ZrgVector3d>& a, const std::vector<ZrgVector3d>& b, double tolerance)
{
    if (a.size() != b.size()) return false;
    const auto near = [tolerance](const ZrgVector3d& p, const ZrgVector3d& q) {
        return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance && std::fabs(p.z - q.z) <= tolerance;
    };
    // Both directions are tested in one pass, with z included. A closed chain that starts at
    // another corner does not match.
    bool forward = true, backward = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        forward = forward && near(a[i], b[i]);
        backward = backward && near(a[i], b[b.size() - 1 - i]);
    }
    return forward || backward;
}
