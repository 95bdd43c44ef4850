#pragma once
// A lower bound of the squared distance between two triangles that is nearly the distance itself,
// at a fraction of the cost of SquaredDistanceTriangleTriangleEdges: the measurements call that
// kernel only for the triangle pairs whose bound does not rule them out.

// Bounds of the squared distance that any of the distance kernels answers for two triangles.
struct ZrTrianglePairBounds {
    double lower;
    double upper;  // DBL_MAX when not known
};

// a and b: the corners of the two triangles (three doubles each), well shaped (no corner sine
// near 0). When the plane of one triangle leaves every corner of the other strictly on one side,
// the triangles do not meet and their distance is that of a vertex and the other's face, or of two
// edges (Ericson, "Real-Time Collision Detection", 5.1.9 and 5.2.7): the least of these fifteen,
// less (lower) and more (upper) what rounding may make a kernel answer differ from the distance.
// Otherwise lower 0 and no upper bound.
ZrTrianglePairBounds TrianglePairBounds(const double* const a[3], const double* const b[3]);
