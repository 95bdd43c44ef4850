// The split of a band triangle in four at its edge midpoints, in single precision as the pool
// stores its points.
#include <cmath>

#include "graph_distance/band_work_context.h"

namespace {

// A normal below this squared length (of the unnormalised cross product) counts as none: the
// pieces of a zero-area triangle get the normal (0, 0, 0).
constexpr double kZeroNormalSquared = 1e-24;

// Corners of the edges: edge k runs from corner kEdgeEnds[k][0] to corner kEdgeEnds[k][1].
constexpr int kEdgeEnds[3][2] = {{0, 1}, {1, 2}, {2, 0}};

}  // namespace

int ZrGDBandWorkContext::SplitBandTriangle(ZrTriangle& triangle, ZrSArray<ZrTriangle>& triangles, ZrTArray<float>& coordinates,
                                           ZrTArray<float>& normals, ZrPoolHasher& welder, ZrTArray<unsigned>& next, float step2,
                                           ZrSArray<int>& states, int state01, int state12, int state20)
{
    const ZrTriangle whole = triangle;  // triangle lies in triangles, which the appends below may move
    float p[3][3];
    for (int c = 0; c < 3; ++c) {
        const int offset = whole.Point(c);
        ZrCheckIndex(offset, coordinates.GetSize());
        ZrCheckIndex(offset + 2, coordinates.GetSize());
        for (int k = 0; k < 3; ++k) p[c][k] = coordinates[offset + k];
    }

    // An edge as long as the step is split; one whose squared length is not finite (a NaN or
    // overflowing corner) never shrinks, so it counts as short and cannot keep the splits going.
    bool splitEdge[3];
    float midpoints[3][3];
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const float* a = p[kEdgeEnds[k][0]];
        const float* b = p[kEdgeEnds[k][1]];
        float squared = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float d = b[i] - a[i];
            squared += d * d;
            midpoints[k][i] = (a[i] + b[i]) * 0.5f;
        }
        splitEdge[k] = std::isfinite(squared) && !(step2 > squared);
        any = any || splitEdge[k];
    }
    if (!any) return 0;
    // An edge whose midpoint welds onto one of its ends keeps its length in a piece: splitting
    // again and again would not shorten it.
    for (int k = 0; k < 3; ++k) {
        if (!splitEdge[k]) continue;
        const int found = welder.Find(midpoints[k][0], midpoints[k][1], midpoints[k][2]);
        if (found >= 0 && (found == whole.Point(kEdgeEnds[k][0]) || found == whole.Point(kEdgeEnds[k][1]))) return 0;
    }

    const int midpointStates[3] = {state01, state12, state20};
    int m[3];
    for (int k = 0; k < 3; ++k) {
        bool isNew = false;
        m[k] = welder.AddPoint(midpoints[k], isNew);
        if (isNew) states.Add(midpointStates[k]);
    }

    double n[3];
    {
        const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        n[0] = u[1] * v[2] - u[2] * v[1];
        n[1] = u[2] * v[0] - u[0] * v[2];
        n[2] = u[0] * v[1] - u[1] * v[0];
        const double squared = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        const double scale = squared > kZeroNormalSquared ? 1.0 / std::sqrt(squared) : 0.0;
        for (double& component : n) component *= scale;
    }
    const int n0 = static_cast<int>(normals.GetSize());
    for (int copy = 0; copy < 3; ++copy)
        for (double component : n) normals.Add(static_cast<float>(component));

    // The pieces keep the orientation of the whole: corner P0, centre, corner P1, corner P2.
    const auto piece = [](int a, int na, int b, int nb, int c, int nc) {
        ZrTriangle t;
        t.corners[0] = {a, na}, t.corners[1] = {b, nb}, t.corners[2] = {c, nc};
        return t;
    };
    const ZrIndexPair* w = whole.corners;
    triangle = piece(w[0].point, w[0].normal, m[0], n0, m[2], n0 + 6);
    const unsigned first = triangles.GetSize();
    triangles.Add(piece(m[0], n0, m[1], n0 + 3, m[2], n0 + 6));
    triangles.Add(piece(m[0], n0, w[1].point, w[1].normal, m[1], n0 + 3));
    triangles.Add(piece(m[2], n0 + 6, m[1], n0 + 6, w[2].point, w[2].normal));
    for (unsigned i = 0; i < 3; ++i) next.Add(first + i);
    return 3;
}
