#pragma once
// The collision code's point/triangle and segment/triangle distances, used by the test of two triangles
// in parallel planes. The caller supplies the segment direction D = P1 − P0 and the triangle edges
// E0 = V1 − V0, E1 = V2 − V0; the results are squared distances with the closest points' parameters
// (P0 + r·D on the segment, V0 + s·E0 + t·E1 on the triangle).

// Squared distance from P to the triangle; always writes (s, t). Reads P, V0, E0 and E1 only (V1, V2
// and epsilon are accepted for the callers' uniform argument lists).
double PointTriangleDistance2(const double* P, const double* V0, const double* V1, const double* V2, const double* E0,
                              const double* E1, double epsilon, double* s, double* t);

// Squared distance between the segment and the triangle, epsilon bounding the squared sine below which
// they count as parallel. When the cofactor determinant is exactly 0 (a zero-length segment, for one)
// returns the largest finite double and writes nothing; otherwise writes r, s and t.
double SegmentTriangleDistance2(const double* P0, const double* P1, const double* D, const double* V0, const double* V1,
                                const double* V2, const double* E0, const double* E1, double epsilon, double* r,
                                double* s, double* t);
