#pragma once
// Imprinting the edges of the other version on a node's fresh tessellation: loose imposed
// polylines (one stripe per foreign edge, points welded into the tessellation's pool, with their
// (u, v)) become one network with the face boundary stripes. Polylines meeting at one point are
// joined, crossings with the boundary become points of both, loose ends are pulled onto the
// boundary (first pass only) and ends that nearly meet are closed.
//
// Notation: P_i is the point i of a stripe (pool coordinates, scaled model frame, as doubles),
// uv_i its parameter pair (two floats), o a coordinate offset the welder gives. Two points are the
// same point exactly when they have the same offset. w is the welding tolerance, g the gap
// threshold; both are lengths of the scaled model frame.
//
// imprint_parameters.cpp: AdoptPointParameters, the work set's point and surface access.
// imprint_ends.cpp: JoinSharedEnds, CloseEndGaps.
// imprint_crossings.cpp: IntersectWithFaceBoundaries.
// imprint_dangling_ends.cpp: ExtendDanglingEnds.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "compare/compare_records.h"
#include "foundation/pool_hasher.h"
#include "zrtolm/surface.h"
#include "zrtolm/vector3d.h"

// Makes destination, a parameter pair of one point, agree with source: each of u and v takes the
// source's value, except in a periodic direction of node where the two (compared in float) lie one
// period of surface's domain or more apart, so that the two sides of a seam stay apart.
void AdoptPointParameters(float destination[2], const float source[2], const CompareModelNode& node, const ZrgSurface& surface);

// What the four steps work on, for one pass of one node. Nothing is owned: the imposed set and the
// boundary stripe sets are edited in place, new points go through the welder into pool.
struct ImprintWork {
    const CompareModelNode& node;     // its periodic flags
    const ZrgSurface& surface;        // the node's face surface (model frame)
    double unit;                      // model unit: surface points are scaled by it
    const ZrPoolOfPoints& pool;       // the fresh tessellation's pool, which the welder extends
    ZrPoolHasher& welder;
    float weldTolerance;              // w
    double gap;                       // g: the node tolerance / 5
    ZrArrayOfStripes& imposed;
    ZrSArray<ZrArrayOfStripes>& boundaries;  // one stripe set per tessellated face
    std::vector<std::uint8_t> openEnds;      // 1 open, 0 closed: 2i the first end of imposed stripe i, 2i + 1 its last

    // Opens both ends of every imposed stripe.
    void OpenAllEnds() { openEnds.assign(2 * static_cast<std::size_t>(imposed.stripes.GetSize()), 1); }

    // P_i of stripe (bounds checked, ZrStrongAssertFailed outside).
    ZrgVector3d Point(const ZrStripe& stripe, unsigned i) const;
    // uv_i of stripe: two floats, valid until the stripe grows (bounds checked).
    static float* Parameters(ZrStripe& stripe, unsigned i);
    // The surface point at uv (scaled model frame), evaluated with precision w / unit; the
    // surface's status.
    int SurfacePoint(const float uv[2], ZrgVector3d& point) const;
    // Welds point: its offset and whether it is new; -1 when the welder cannot.
    int Weld(const ZrgVector3d& point, bool& isNew) const;
    void Adopt(float destination[2], const float source[2]) const { AdoptPointParameters(destination, source, node, surface); }

    // A stripe point next to a new weld: its offset and its parameters.
    struct Neighbour {
        int offset;
        float* uv;
    };
    // Makes the parameters of a weld o that was not new agree with the neighbours that are o: the
    // weld's params adopt a boundary point's, then an imposed point's adopt the weld's (or the
    // weld's the imposed point's when no boundary point was o).
    void AgreeParameters(int o, float params[2], std::initializer_list<Neighbour> boundary, std::initializer_list<Neighbour> imposedPoints) const;
};

// uv + t (next - uv), as floats.
void ParametersAt(const float uv[2], const float next[2], double t, float out[2]);
// Inserts the point (offset, uv) into stripe before its point i (i = the count appends).
void InsertStripePoint(ZrStripe& stripe, unsigned i, int offset, const float uv[2]);

// Joins imposed stripes s < t whose ends are one point (first-first, first-last, last-first,
// last-last, the first that holds): the two ends' parameters made to agree and both ends closed.
void JoinSharedEnds(ImprintWork& work);

// Makes every crossing of an imposed segment with a boundary segment (found in the parameter
// plane, evaluated on the surface) a point of both stripes, snapped within w to points already
// there; a crossing closer than g to an end of the imposed stripe moves that end instead.
void IntersectWithFaceBoundaries(ImprintWork& work);

// Pulls every open end of an imposed stripe that lies closer than g to the boundary onto the
// nearest boundary point (the foot on the nearest segment, clamped to it) and closes it.
void ExtendDanglingEnds(ImprintWork& work);

// Closes two open ends of different imposed stripes that lie closer than g: the later stripe's end
// point is copied onto the earlier stripe, at the end concerned.
void CloseEndGaps(ImprintWork& work);

// imprint_tessellation.cpp
// One pass of the region tessellation of a node with imposed edges or interior samples: its model
// tessellated afresh into tessellation, the imposed edges imprinted (loose ends pulled onto the
// boundary when extendEnds; welded at tolerance instead of 1e-8 when coarseWelding), triangulated
// with params receiving the (u, v) of every point and, unless coarseWelding, regions a region
// number per triangle (both emptied first). 0; the status of a mapping, projection, seam split or
// the triangulation; -1 for a node that is or becomes excluded (a fresh tessellation that is not
// exactly one) and for an exception in the triangulation.
int TessellateImprintedRegions(CompareModelNode& node, ZrPtr<ZrArrayOfTessData>& tessellation, ZrTArray<ZrUVRecord>& params, ZrTArray<int>* regions,
                               double tolerance, bool extendEnds, bool coarseWelding);
