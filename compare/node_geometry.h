#pragma once
// Crossing between a node's frames, projecting onto its face, the chord deviation of an edge and the
// surface parameters of a triangle's centroid. The common frame of a node is its model frame times
// the model unit, then put through the model's transformation when the model has a holder.
// A node without model, a holder without transformation and a missing tessellation or edge are
// broken invariants (ZrStrongAssertFailed).
#include <cmath>

#include "compare/compare_records.h"
#include "zrkernel/transformation.h"
#include "zrtolm/surface.h"

// node_frames.cpp
// Model frame (times the unit when applyUnit) to common frame; in and out may be one array. 0 (the
// kernel's forward mapping cannot fail). transformationFlag is passed by the callers as 1 and
// selects nothing here: the kernel has one forward and one backward mapping.
int TransformNodePoint(const CompareModelNode& node, const double in[3], double out[3], bool applyUnit, int transformationFlag);
// The converse: common frame to model frame (divided by the unit when applyUnit). 0, or the inverse
// mapping's status for a singular transformation (out untouched).
int InverseTransformNodePoint(const CompareModelNode& node, const double in[3], double out[3], bool applyUnit, int transformationFlag);
// The transformation of the node model's holder, or null for a model without holder.
ZrPtr<ZrTransformation3d> NodeTransformation(const CompareModelNode& node);
// The node model's surface (its face 0), in the model frame; ZrStrongAssertFailed without one.
const ZrgSurface& NodeSurface(const CompareModelNode& node);
// True when period can serve to unwrap a periodic direction: finite and positive. A direction whose
// period is zero, negative or not finite is treated as not periodic.
inline bool IsUsablePeriod(double period) { return std::isfinite(period) && period > 0.0; }

// face_projection.cpp
// Projects point (scaled model frame) onto the node's face surface: found, its (u, v), the surface
// point (scaled model frame) and its distance to point. tolerance (scaled model frame) is the
// projection's precision; the distance tells how far the point lies. 0 (found false when the
// projection gives no foot), or the surface's status with the outputs untouched.
int PointToFaceDistance(const CompareModelNode& node, const double point[3], double tolerance, bool& found, ZrUVRecord& uv, double surfacePoint[3],
                        double& distance);

// chord_deviation.cpp
// Fills group.chordDeviation once (while it is negative): the largest distance below the node
// tolerance between a chord midpoint of the edge's stripe and the edge's curve, else the node
// tolerance (also for an edge without curve), brought into the common frame (times the unit and
// the transformation's scale).
void ComputeChordDeviation(CompareGroup& group);

// centroid_parameters.cpp
// The (u, v) of triangle's centroid: the mean of its points' parameters (params, or the node's
// pointParams when null, at coordinate offset / 3), unwrapped across the seam of a periodic
// direction and brought back into the surface's domain. 0.
int TriangleCentroidParameters(const CompareModelNode& node, const ZrTriangle& triangle, ZrUVRecord& uv, const ZrTArray<ZrUVRecord>* params);
