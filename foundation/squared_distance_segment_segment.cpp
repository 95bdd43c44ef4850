// Segment/segment distance (region method of Eberly, see foundation/segment_segment_detail.h).
#include "foundation/segment_segment_detail.h"
#include "zrmivo/distance_kernels.h"

double SquaredDistanceSegmentSegment(const double P0[3], const double P1[3], const double Q0[3], const double Q1[3],
                                     double parallelThreshold, double* s, double* t)
{
    double ps = 0.0, pt = 0.0;
    const double value = zr_distance_detail::SegmentSegment(P0, P1, Q0, Q1, parallelThreshold, ps, pt);
    *s = ps;
    *t = pt;
    return value;
}
