// Making a point's parameter pairs agree, and the points, parameters and welds of the imprint steps.
#include <cmath>

#include "compare/imprint.h"
#include "zrkernel/point_pool.h"

namespace {

// One direction: the source value, unless periodic and a period (compared as float differences) or
// more away.
float AdoptedParameter(float destination, float source, bool periodic, double period)
{
    // With a period of 4, a destination of 0 and a source of 4 keep 0, while a source of 3
    // replaces it.
    if (periodic && std::fabs(destination - source) >= period) return destination;
    return source;
}

}  // namespace

// Each direction is decided on its own, so a pair at a seam in u can keep its u and still take the
// source's v.
void AdoptPointParameters(float destination[2], const float source[2], const CompareModelNode& node, const ZrgSurface& surface)
{
    const ZrgDomain domain = surface.GetDomain();
    const float u = source[0], v = source[1];  // source may be destination
    destination[0] = AdoptedParameter(destination[0], u, node.periodicU != 0, domain.uMax - domain.uMin);
    destination[1] = AdoptedParameter(destination[1], v, node.periodicV != 0, domain.vMax - domain.vMin);
}

ZrgVector3d ImprintWork::Point(const ZrStripe& stripe, unsigned i) const
{
    const int offset = stripe.offsets[static_cast<int>(i)];
    const unsigned coordinates = pool.GetCoordinateCount();
    // An offset addresses the first of three consecutive floats, hence the reduced limit: with 9
    // coordinates it is 7, and offset 6 reads the last point. The condition keeps the unsigned
    // subtraction from wrapping in a tiny pool.
    ZrCheckIndex(offset, coordinates >= 2 ? coordinates - 2 : 0);
    const float* p = pool.GetCoordinates() + offset;
    return {p[0], p[1], p[2]};
}

float* ImprintWork::Parameters(ZrStripe& stripe, unsigned i)
{
    // Checking the index of v covers u too, and the wider type keeps the doubling from
    // overflowing.
    ZrCheckIndex(2 * static_cast<long long>(i) + 1, stripe.uvs.GetSize());
    return stripe.uvs.GetData() + 2 * i;
}

int ImprintWork::SurfacePoint(const float uv[2], ZrgVector3d& point) const
{
    const double precision = weldTolerance / unit;
    ZrgVector3d onSurface;
    const int status = surface.Evaluate(uv[0], uv[1], precision, onSurface);
    if (status != 0) return status;
    point = onSurface * unit;
    return 0;
}

int ImprintWork::Weld(const ZrgVector3d& point, bool& isNew) const
{
    // Coordinates are narrowed to float before welding, so Point may read back slightly different
    // values from those passed in.
    const float xyz[3] = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
    return welder.AddPoint(xyz, isNew);
}

// The boundary list must be handled first, because a match there decides which way the imposed
// parameters flow. If o matches no neighbour, nothing changes.
void ImprintWork::AgreeParameters(int o, float params[2], std::initializer_list<Neighbour> boundary, std::initializer_list<Neighbour> imposedPoints) const
{
    bool agreed = false;
    for (const Neighbour& point : boundary) {
        if (point.offset != o) continue;
        Adopt(params, point.uv);
        agreed = true;
    }
    for (const Neighbour& point : imposedPoints) {
        if (point.offset != o) continue;
        if (agreed) Adopt(point.uv, params);
        else Adopt(params, point.uv);
        // After a first imposed match has supplied the parameters, a second one receives them, so
        // both end up agreeing with the weld.
        agreed = true;
    }
}

void ParametersAt(const float uv[2], const float next[2], double t, float out[2])
{
    // Values of t outside 0 to 1 extrapolate, which the crossing search relies on: from 1 to 3, t
    // = -0.5 gives 0.
    out[0] = static_cast<float>(uv[0] + t * (static_cast<double>(next[0]) - uv[0]));
    out[1] = static_cast<float>(uv[1] + t * (static_cast<double>(next[1]) - uv[1]));
}

void InsertStripePoint(ZrStripe& stripe, unsigned i, int offset, const float uv[2])
{
    const float u = uv[0], v = uv[1];  // uv may lie in the stripe
    stripe.offsets.InsertAt(i, offset);
    // Two floats belong to each offset, so both arrays must grow together: for i = 1 the new pair
    // takes slots 2 and 3, and the old pair moves to 4 and 5.
    stripe.uvs.InsertAt(2 * i, u);
    stripe.uvs.InsertAt(2 * i + 1, v);
}
