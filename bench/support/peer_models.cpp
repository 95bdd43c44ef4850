// The same meshes as FCL and CGAL models, for the peer comparisons.
#include "peer_models.h"

namespace {

ZrgVector3d AsStored(const ZrgVector3d& p) { return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}; }

}  // namespace

std::shared_ptr<FclModel> MakeFclModel(const ZrTestMesh& mesh)
{
    std::vector<fcl::Vector3d> points;
    for (const ZrgVector3d& p : mesh.points) {
        const ZrgVector3d s = AsStored(p);
        points.emplace_back(s.x, s.y, s.z);
    }
    std::vector<fcl::Triangle> triangles;
    for (const auto& face : mesh.faces)
        for (const auto& t : face) triangles.emplace_back(t[0], t[1], t[2]);
    auto model = std::make_shared<FclModel>();
    model->beginModel(static_cast<int>(triangles.size()), static_cast<int>(points.size()));
    model->addSubModel(points, triangles);
    model->endModel();
    return model;
}

fcl::Transform3d ToFclTransform(const ZrMatrix& m)
{
    fcl::Transform3d transform = fcl::Transform3d::Identity();
    fcl::Matrix3d rotation;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rotation(j, i) = m(i, j);
    transform.linear() = rotation;
    transform.translation() = fcl::Vector3d(m(3, 0), m(3, 1), m(3, 2));
    return transform;
}

CgalMesh MakeCgalMesh(const ZrTestMesh& mesh, const ZrMatrix* placement)
{
    CgalMesh out;
    std::vector<CgalMesh::Vertex_index> vertices;
    for (const ZrgVector3d& p : mesh.points) {
        ZrgVector3d s = AsStored(p);
        if (placement) s = ApplyMatrix(*placement, s);
        vertices.push_back(out.add_vertex(CgalKernel::Point_3(s.x, s.y, s.z)));
    }
    for (const auto& face : mesh.faces)
        for (const auto& t : face) out.add_face(vertices[t[0]], vertices[t[1]], vertices[t[2]]);
    return out;
}
