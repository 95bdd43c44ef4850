#pragma once
// Crossings of hidden-line curves in the view plane. Where the projections of two curves cross,
// the visibility of the one lying behind may change: the crossing becomes a split parameter of that
// curve (parameter i + s: fraction s of segment i), of both when their depths agree.
//
// segments_2d.cpp: the 2D segment kernels; curve_crossings.cpp: boxes and curve crossings.
#include "hlr/hlr_curve.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"

// What IntersectSegments2D found.
inline constexpr int kZrSegmentsApart = 0;
inline constexpr int kZrSegmentsCross = 1;    // one common point (a crossing, or collinear ends touching)
inline constexpr int kZrSegmentsOverlap = 2;  // collinear, sharing a stretch

// Segments p0 + s·d0 and p1 + t·d1 (s, t in [0, 1]) in the plane. A common point gives kind 1 with
// parameters (s, t); a shared stretch gives kind 2 with its two ends (s1, s2) along the first
// segment, s1 < s2. Parallel within a relative tolerance of 1e-12 on the squared sines. True when
// they meet (kind 1 or 2), else kind 0.
bool IntersectSegments2D(const double p0[2], const double d0[2], const double p1[2], const double d1[2], int& kind, double parameters[2]);

// t := the parameter of the foot of p on the line p0 + t·d: ((p - p0)·d) / (d·d). 0; -1 (t
// untouched) when d·d < 1e-24.
int ProjectPointOnLine2D(const double p0[2], const double d[2], const double p[2], double& t);

// 0 when the boxes are apart in x or in y; else 1 when their depth ranges overlap, 2 when a lies
// wholly in front of b (larger z), 3 when b lies in front of a.
int CompareBoxDepth(const ZrgBoundingBox& a, const ZrgBoundingBox& b);

// Adds to aParameters (bParameters) the crossings of the projections of a and b at which a (b)
// lies behind the other or at its depth within 1e-12; an exactly repeated value is added once.
// 0; -1 when either curve is not projected.
int FindCurveCrossings(const ZrHLRCurve& a, ZrTArray<double>& aParameters, const ZrHLRCurve& b, ZrTArray<double>& bParameters);
