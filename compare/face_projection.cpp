// A point projected onto a node's face surface: the foot, its (u, v) and the distance.
#include <cmath>

#include "compare/node_geometry.h"

// A projection with no hit is no failure: it returns 0 with found false and leaves uv,
// surfacePoint and distance untouched, so found must be tested as well as the status.
int PointToFaceDistance(const CompareModelNode& node, const double point[3], double tolerance, bool& found, ZrUVRecord& uv, double surfacePoint[3],
                        double& distance)
{
    found = false;
    const ZrgSurface& surface = NodeSurface(node);
    const double unit = node.model->GetUnit();
    // The surface works in unscaled model coordinates: with unit 2, x = 10 is projected as 5, and
    // the foot is scaled back before the gap is measured.
    const ZrgVector3d q(point[0] / unit, point[1] / unit, point[2] / unit);

    ZrTStructArray<CompareWorkRecord> hits;
    int status = surface.ProjectPoint(q, tolerance / unit, hits);
    if (status != 0) return status;
    if (hits.GetSize() == 0) return 0;

    const CompareWorkRecord& first = hits[0];
    ZrgVector3d onSurface;
    status = surface.EvaluatePoint(first.u, first.v, onSurface);
    if (status != 0) return status;
    const ZrgVector3d scaled = onSurface * unit;
    const ZrgVector3d gap = scaled - ZrgVector3d(point);
    found = true;
    uv = {first.u, first.v};
    surfacePoint[0] = scaled.x, surfacePoint[1] = scaled.y, surfacePoint[2] = scaled.z;
    distance = std::sqrt(Dot(gap, gap));
    return 0;
}
