// The covering set of the points-near-triangles test: the preselection of the covering triangles and
// the nearest-triangle search over them. The search is exhaustive over the triangles that pass a
// circle test and a grown-box test; a uniform grid over the grown boxes only hands it the triangles
// whose grown box can hold the point, in ascending order, so the answer is the one a visit of every
// triangle gives.
#include <algorithm>
#include <cmath>
#include <limits>

#include "collision/points_near_triangle_set.h"
#include "collision/segment_near_triangle.h"
#include "zrmivo/distance_kernels.h"

namespace {

// Fewer kept triangles than this are searched without a grid.
constexpr unsigned kMinGridTriangles = 64;
// Cells per axis at most, and grid registrations per triangle on average at most (beyond that the
// cells are made coarser, and after kGridAttempts coarsenings the grid is dropped).
constexpr int kMaxCellsPerAxis = 128;
constexpr double kMaxRegistrationsPerTriangle = 16.0;
constexpr int kGridAttempts = 8;

bool InsideGrownBox(const ZrgBoundingBox& box, const ZrgVector3d& p, double g)
{
    return box.min.x - g <= p.x && p.x <= box.max.x + g && box.min.y - g <= p.y && p.y <= box.max.y + g && box.min.z - g <= p.z &&
           p.z <= box.max.z + g;
}

void CornerDoubles(const sINDEXEDTRIANGLE& t, double out[9])
{
    for (int i = 0; i < 3; ++i) {
        out[3 * i] = t.corner[i].x;
        out[3 * i + 1] = t.corner[i].y;
        out[3 * i + 2] = t.corner[i].z;
    }
}

double Axis(const ZrgVector3d& v, int a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

// Cell of coordinate v on axis a; monotone in v, so a point inside a grown box falls in one of the
// cells the box was registered in.
int CellOf(const ZrCoveringTriangleSet& set, double v, int a)
{
    const double c = std::floor((v - Axis(set.gridOrigin, a)) / set.cellSize);
    if (!(c > 0.0)) return 0;
    if (c >= set.cells[a] - 1) return set.cells[a] - 1;
    return static_cast<int>(c);
}

// Cell ranges of triangle t's box grown by margin.
void CellRange(const ZrCoveringTriangleSet& set, int t, double margin, int lo[3], int hi[3])
{
    const ZrgBoundingBox& b = set.boxes[t];
    for (int a = 0; a < 3; ++a) {
        lo[a] = CellOf(set, Axis(b.min, a) - margin, a);
        hi[a] = CellOf(set, Axis(b.max, a) + margin, a);
    }
}

void BuildGrid(ZrCoveringTriangleSet& set, double margin)
{
    const unsigned count = set.triangles.GetSize();
    if (count < kMinGridTriangles || !std::isfinite(margin) || margin < 0.0) return;
    ZrgBoundingBox all;
    for (unsigned t = 0; t < count; ++t) all.Add(set.boxes[t]);
    const ZrgVector3d extent = all.max - all.min;
    const double largest = std::max({extent.x, extent.y, extent.z}) + 2.0 * margin;
    if (!std::isfinite(largest) || !(largest > 0.0)) return;
    set.gridOrigin = all.min - ZrgVector3d(margin, margin, margin);
    double cellSize = largest / std::ceil(std::cbrt(static_cast<double>(count)));
    for (int attempt = 0; attempt < kGridAttempts; ++attempt, cellSize *= 2.0) {
        set.cellSize = cellSize;
        double total = 1.0;
        for (int a = 0; a < 3; ++a) {
            const double n = std::ceil((Axis(extent, a) + 2.0 * margin) / cellSize);
            set.cells[a] = static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxCellsPerAxis)));
            total *= set.cells[a];
        }
        if (total > 8.0 * count) continue;
        double registrations = 0.0;
        int lo[3], hi[3];
        for (unsigned t = 0; t < count; ++t) {
            CellRange(set, static_cast<int>(t), margin, lo, hi);
            registrations += double(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
        if (registrations > kMaxRegistrationsPerTriangle * count) continue;
        const unsigned cellCount = static_cast<unsigned>(total);
        set.cellStarts.assign(cellCount + 1, 0);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<unsigned> fill(set.cellStarts.begin(), set.cellStarts.end() - 1);
            if (pass == 1) set.cellTriangles.assign(static_cast<std::size_t>(registrations), 0);
            for (unsigned t = 0; t < count; ++t) {
                CellRange(set, static_cast<int>(t), margin, lo, hi);
                for (int z = lo[2]; z <= hi[2]; ++z)
                    for (int y = lo[1]; y <= hi[1]; ++y)
                        for (int x = lo[0]; x <= hi[0]; ++x) {
                            const unsigned c = (static_cast<unsigned>(z) * set.cells[1] + y) * set.cells[0] + x;
                            if (pass == 0) {
                                ++set.cellStarts[c + 1];
                            } else {
                                set.cellTriangles[fill[c]++] = static_cast<int>(t);
                            }
                        }
            }
            if (pass == 0)
                for (unsigned c = 0; c < cellCount; ++c) set.cellStarts[c + 1] += set.cellStarts[c];
        }
        return;
    }
    set.cells[0] = set.cells[1] = set.cells[2] = 0;
}

}  // namespace

void SelectCoveringTriangles(const ZrTStructArray<ZrgVector3d>& trianglePoints, const ZrTArray<int>& triangles,
                             const ZrgBoundingBox& partBox, const ZrgVector3d& centre, double radius, double margin,
                             ZrCoveringTriangleSet& set)
{
    const unsigned count = triangles.GetSize() / 3;
    for (unsigned t = 0; t < count; ++t) {
        sINDEXEDTRIANGLE triangle;
        for (int i = 0; i < 3; ++i) {
            triangle.vertex[i] = triangles[static_cast<int>(3 * t + i)];
            triangle.corner[i] = trianglePoints[triangle.vertex[i]];
        }
        ZrgVector3d circleCentre;
        double circleRadius = -1.0;
        if (Circumcircle(triangle.corner[0], triangle.corner[1], triangle.corner[2], circleCentre, circleRadius) != 0) {
            circleRadius = -1.0;
        } else if (Length(circleCentre - centre) > circleRadius + radius) {
            continue;
        }
        ZrgBoundingBox box;
        for (const ZrgVector3d& corner : triangle.corner) box.AddPoint(corner);
        if (!box.IsValid() || !partBox.IsValid() || !BoxesOverlap(box, partBox)) continue;
        set.triangles.Add(triangle);
        set.centres.Add(circleCentre);
        set.radii.Add(circleRadius);
        set.boxes.Add(box);
    }
    BuildGrid(set, margin);
}

sNEARESTTRIANGLE NearestCoveringTriangle(const ZrCoveringTriangleSet& set, const ZrgVector3d& p, double distance, double margin,
                                         int excluded)
{
    sNEARESTTRIANGLE entry;
    double best = std::numeric_limits<double>::max();
    const auto visit = [&](int t) {
        if (t == excluded) return;
        const double radius = set.radii[t];
        if (radius > 0.0 && Length(p - set.centres[t]) > margin + radius) return;
        if (!InsideGrownBox(set.boxes[t], p, margin)) return;
        double corners[9];
        CornerDoubles(set.triangles[t], corners);
        const double delta = std::sqrt(SquaredDistanceTrianglePoint(corners, p.Data()));
        if (delta < best) {
            best = delta;
            entry.index = t;
            if (delta < distance) {
                entry.distance = delta;
                entry.triangle = &set.triangles[t];
            }
        }
    };
    if (set.cells[0] == 0) {
        for (unsigned t = 0; t < set.triangles.GetSize(); ++t) visit(static_cast<int>(t));
        return entry;
    }
    // Clamped cells: a point outside the grid (or with a NaN coordinate) gets a border cell, whose
    // candidates the filters then reject.
    const unsigned c = (static_cast<unsigned>(CellOf(set, p.z, 2)) * set.cells[1] + CellOf(set, p.y, 1)) * set.cells[0] +
                       CellOf(set, p.x, 0);
    for (unsigned k = set.cellStarts[c]; k < set.cellStarts[c + 1]; ++k) visit(set.cellTriangles[k]);
    return entry;
}
