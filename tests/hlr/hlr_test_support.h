#pragma once
// Shared pieces of the hidden-line tests: a map whose workers the tests call, the polylines a map
// hands out (released with their holder), a perspective projection and small keyed tessellations.
#include <vector>

#include "hlr/hlr_element.h"
#include "hlr/hlr_input.h"
#include "tess_fixtures.h"
#include "views.h"
#include "zrmivo/hlr_map.h"

class ZrTestHLRMap : public ZrHLRMap {
public:
    using ZrHLRMap::AddS;
    using ZrHLRMap::AddSRaw;
    using ZrHLRMap::AddW;
    using ZrHLRMap::AddW2D;
    using ZrHLRMap::GetAllCurves;
    const ZrTArray<ZrHLRElement*>& Elements() const { return m_elements; }
    const ZrTArray<ZrHLRInput*>& Inputs() const { return m_inputs; }
};

// The result of GetHLRPolyLines; the polylines are released with the holder.
struct ZrTestHLRLines {
    ZrTArray<ZrgPolyLine*> lines;
    ZrTArray<int> ids;
    ~ZrTestHLRLines();
    int Read(const ZrHLRMap& map);
    // The points of each line, in line order.
    std::vector<std::vector<ZrgVector3d>> Points() const;
};

// The projection matrix of a perspective camera: near and far distances, unit focal length.
ZrMatrix PerspectiveProjection(double nearDistance, double farDistance);

// The cube [origin, origin + size]^3 (faces -x, +x, -y, +y, -z, +z of two triangles) with one
// wire per cube edge on each of its two faces, keyed by the cube edge's number (12 keys).
ZrPtr<ZrStoredSTessData> MakeKeyedCubeTess(const ZrgVector3d& origin, double size);
// The corners (point numbers of MakeCubeMesh) of cube edge key, and the two faces it bounds.
struct ZrTestCubeEdge {
    int a;
    int b;
    int faces[2];
};
std::vector<ZrTestCubeEdge> CubeEdges();

// The square [-h, h]^2 at height z as one face of two triangles (normal +z), no wires.
ZrPtr<ZrStoredSTessData> MakeSquareTess(double h, double z);

// A polygonal B-rep model whose tessellation attribute designates face (-1: all) of tessellation.
ZrPtr<ZrRepresentationItem> MakeSurfaceItem(const ZrPtr<ZrAnyTessData>& tessellation, int face);
// item with its tessellation attribute holding object.
ZrPtr<ZrRepresentationItem> WithTessellationAttribute(ZrRepresentationItem* item, ZrMemoryManageableObject* object);

// Two 2D polylines are equal when their points agree within tolerance, in order or reversed.
bool SamePolyline(const std::vector<ZrgVector3d>& a, const std::vector<ZrgVector3d>& b, double tolerance);
