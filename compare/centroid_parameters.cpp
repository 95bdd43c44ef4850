// The surface parameters of a triangle centroid, averaged across the seams of periodic directions.
#include <cmath>

#include "compare/node_geometry.h"

namespace {

// Unwraps the three values of one periodic direction towards the first (a value more than half a
// period away moves by one period towards it), averages them and brings the mean into
// [min, min + period).
double PeriodicMean(const double values[3], double min, double period)
{
    double sum = values[0];
    for (int k = 1; k < 3; ++k) {
        double x = values[k];
        if (std::fabs(x - values[0]) > period / 2.0) x += values[0] <= x ? -period : period;
        sum += x;
    }
    const double mean = sum / 3.0;
    return mean - std::floor((mean - min) / period) * period;
}

}  // namespace

int TriangleCentroidParameters(const CompareModelNode& node, const ZrTriangle& triangle, ZrUVRecord& uv, const ZrTArray<ZrUVRecord>* params)
{
    const ZrTArray<ZrUVRecord>& table = params ? *params : node.pointParams;
    double u[3], v[3];
    for (int k = 0; k < 3; ++k) {
        const int offset = triangle.Point(k);
        if (offset < 0) ThrowStrongAssertFailed();
        const ZrUVRecord& p = table[offset / 3];
        u[k] = p.u, v[k] = p.v;
    }
    ZrgDomain domain;
    if (node.periodicU || node.periodicV) domain = NodeSurface(node).GetDomain();
    const double du = domain.uMax - domain.uMin, dv = domain.vMax - domain.vMin;
    uv.u = node.periodicU && IsUsablePeriod(du) ? PeriodicMean(u, domain.uMin, du) : (u[0] + u[1] + u[2]) / 3.0;
    uv.v = node.periodicV && IsUsablePeriod(dv) ? PeriodicMean(v, domain.vMin, dv) : (v[0] + v[1] + v[2]) / 3.0;
    return 0;
}
