// The benchmarks' scenes: OFF meshes, tori, rigid poses and the measures they report.
#include "bench_scenes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"

ZrTestMesh ReadOffMesh(const std::string& path)
{
    ZrTestMesh mesh;
    std::ifstream in(path);
    std::string header;
    unsigned points = 0, polygons = 0, edges = 0;
    if (!(in >> header >> points >> polygons >> edges) || header != "OFF") return {};
    mesh.points.resize(points);
    for (ZrgVector3d& p : mesh.points)
        if (!(in >> p.x >> p.y >> p.z)) return {};
    std::vector<std::array<int, 3>> triangles;
    for (unsigned f = 0; f < polygons; ++f) {
        unsigned corners = 0;
        if (!(in >> corners) || corners < 3) return {};
        std::vector<int> ids(corners);
        for (int& id : ids)
            if (!(in >> id) || id < 0 || static_cast<unsigned>(id) >= points) return {};
        for (unsigned k = 1; k + 1 < corners; ++k) triangles.push_back({ids[0], ids[k], ids[k + 1]});
    }
    mesh.faces.push_back(std::move(triangles));
    return mesh;
}

ZrTestMesh ScaledToUnitSize(ZrTestMesh mesh)
{
    ZrgBoundingBox box;
    for (const ZrgVector3d& p : mesh.points) box.AddPoint(p);
    const ZrgVector3d centre = (box.min + box.max) * 0.5;
    const ZrgVector3d extent = box.max - box.min;
    const double diagonal = std::sqrt(Dot(extent, extent));
    for (ZrgVector3d& p : mesh.points) p = (p - centre) * (1.0 / diagonal);
    return mesh;
}

ZrTestMesh MakeTorusMesh(const ZrgVector3d& centre, double R, double r, int around, int across, int faceCount)
{
    constexpr double kPi = 3.14159265358979323846;
    ZrTestMesh mesh;
    for (int i = 0; i < around; ++i) {
        const double u = 2.0 * kPi * i / around;
        for (int j = 0; j < across; ++j) {
            const double v = 2.0 * kPi * j / across;
            const double ring = R + r * std::cos(v);
            mesh.points.push_back(centre + ZrgVector3d(ring * std::cos(u), ring * std::sin(u), r * std::sin(v)));
        }
    }
    const auto id = [&](int i, int j) { return (i % around) * across + (j % across); };
    mesh.faces.resize(static_cast<size_t>(faceCount));
    for (int i = 0; i < around; ++i) {
        auto& face = mesh.faces[static_cast<size_t>(i) * faceCount / around];
        for (int j = 0; j < across; ++j) {
            // Outward: u grows counter-clockwise about z, v counter-clockwise about the tube.
            face.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            face.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    }
    return mesh;
}

std::vector<ZrMatrix> RandomRigidPoses(unsigned count, double reach, unsigned seed)
{
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ZrMatrix> poses;
    for (unsigned k = 0; k < count; ++k) {
        // A normalised Gaussian quaternion is uniform over the rotations.
        double q[4];
        double length = 0.0;
        for (double& c : q) {
            c = normal(generator);
            length += c * c;
        }
        length = std::sqrt(length);
        for (double& c : q) c /= length;
        const double w = q[0], x = q[1], y = q[2], z = q[3];
        const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                                {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                                {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
        ZrgVector3d t;
        do t = ZrgVector3d(2 * unit(generator) - 1, 2 * unit(generator) - 1, 2 * unit(generator) - 1);
        while (Dot(t, t) > 1.0);
        ZrMatrix m;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m(i, j) = r[j][i];  // row vectors: the transpose
        m(3, 0) = t.x * reach, m(3, 1) = t.y * reach, m(3, 2) = t.z * reach;
        poses.push_back(m);
    }
    return poses;
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double EnclosedVolume(const std::vector<double>& t)
{
    double six = 0.0;
    for (size_t k = 0; k + 8 < t.size(); k += 9) {
        const ZrgVector3d a(t[k], t[k + 1], t[k + 2]), b(t[k + 3], t[k + 4], t[k + 5]), c(t[k + 6], t[k + 7], t[k + 8]);
        six += Dot(a, Cross(b, c));
    }
    return six / 6.0;
}

std::vector<double> ModelTriangles(const ZrPolyBrepModel& model)
{
    std::vector<double> out;
    const auto* data = dynamic_cast<const ZrPolyBrepData*>(model.GetTessellation());
    if (!data || !data->GetPool()) return out;
    const float* c = data->GetPool()->GetCoordinates();
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (int f = 0; f < data->GetNbFaces(); ++f) {
        data->GetFaceEntities(f, triangles, trianglesNoNormal);
        for (const ZrTriangle& t : triangles)
            for (int k = 0; k < 3; ++k) out.insert(out.end(), {c[t.Point(k)], c[t.Point(k) + 1], c[t.Point(k) + 2]});
        for (const ZrTriangleNoNormal& t : trianglesNoNormal)
            for (int k = 0; k < 3; ++k) out.insert(out.end(), {c[t.points[k]], c[t.points[k] + 1], c[t.points[k] + 2]});
    }
    return out;
}
