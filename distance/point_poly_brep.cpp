// Point to poly-brep: the nearest point of the tessellation, at tessellation precision whatever the
// precision type (a poly-brep has no exact geometry).
#include <cfloat>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/placed_points.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// Search tolerance of the point search (a length; not the request's tolerance).
constexpr double kPointSearchTolerance = 0.001;

}  // namespace

int ZrDistancePointPolyBrep::Calculate()
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement pointPlacement, bodyPlacement;
    if (!pointPlacement.Take(GetMatrixArg1(), t) || !bodyPlacement.Take(GetMatrixArg2(), t)) return -1;
    ZrgVector3d p;
    if (!PlacedPoint(m_arg1, *pointPlacement.Cartesian(), t, p)) return -1;
    const ZrAnyTessDataPointer* tessellation = GetAnyTessDataArg2();
    if (!tessellation) return -1;

    const ZrGDParamPointMultiTess search(p, tessellation, bodyPlacement.Matrix(), m_parameters.FaceIndex2(), kPointSearchTolerance,
                                         SearchEpsilon(nullptr, bodyPlacement.Moving()));
    ZrArrayOfDistances nearest(1);
    if (ZrGraphDistancePointMultiTess::DistanceMinimize(search, nearest, DBL_MAX) != 0 || nearest.GetNumberOfDistances() == 0) return -1;

    AppendPointBodyResult(m_results, nearest[0].distance, p, nearest[0].pointB, m_arg2, m_parameters.Swap12());
    return 0;
}
