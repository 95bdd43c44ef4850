// LineCrossesBox: whether a line meets a box, face by face.
#include "collision/random_ray_inclusion.h"
#include "zrkernel/mesh_predicates.h"

namespace {

// Sine of the angle between line and face plane at or below which the line misses the face.
constexpr double kLinePlaneEpsilon = 1e-9;

bool Within(double value, double low, double high) { return low <= value && value <= high; }

}  // namespace

// The faces are tried in a fixed order: y = y0, x = x1, y = y1, x = x0, z = z1, z = z0.
bool LineCrossesBox(const double box[6], const double* P, const double* D)
{
    const double x0 = box[0], y0 = box[1], z0 = box[2], x1 = box[3], y1 = box[4], z1 = box[5];
    struct Face {
        double point[3];
        double normal[3];
        int axis;  // the axis the face is perpendicular to
    };
    // Unit axis normals: a flat box (the box of an axis-aligned plane face) keeps the planes of
    // its flat axis, which normals taken as differences of its bounds would lose.
    const Face faces[6] = {
        {{x0, y0, z0}, {0, -1, 0}, 1}, {{x1, y0, z0}, {1, 0, 0}, 0}, {{x0, y1, z0}, {0, 1, 0}, 1},
        {{x0, y0, z0}, {-1, 0, 0}, 0}, {{x0, y0, z1}, {0, 0, 1}, 2}, {{x0, y0, z0}, {0, 0, 1}, 2},
    };
    for (const Face& face : faces) {
        double H[3];
        if (!ZrIntersectLinePlane(P, D, face.point, face.normal, kLinePlaneEpsilon, H)) continue;
        const bool inX = face.axis == 0 || Within(H[0], x0, x1);
        const bool inY = face.axis == 1 || Within(H[1], y0, y1);
        const bool inZ = face.axis == 2 || Within(H[2], z0, z1);
        if (inX && inY && inZ) return true;
    }
    return false;
}
