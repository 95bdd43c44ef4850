// Sample parts of occt-misc for the demo: read, tessellated, and their triangle edges.
#include "demo_parts.h"

#include "zrkernel/poly_brep_data.h"

bool DemoPart::Load(const char* name)
{
    return ZrBrepData::ReadBrepFile((std::string(kSamplePartFolder) + name).c_str(), data) == 0 && data->Tessellate(mesh) == 0;
}

DemoEdges PartEdges(const DemoPart& part, const ZrMatrix* matrix)
{
    DemoEdges edges;
    const ZrPoolOfPoints* pool = part.Faces().GetPoolOfPoints();
    if (!pool) return edges;
    const float* xyz = pool->GetCoordinates();
    const auto placed = [&](int offset) {
        const double p[3] = {xyz[offset], xyz[offset + 1], xyz[offset + 2]};
        ZrgVector3d q(p);
        if (matrix) matrix->TransformPoint(p, q.Data());
        return q;
    };
    for (unsigned f = 0; f < part.Faces().GetSize(); ++f) {
        const auto* face = DynamicCast<const ZrPolyBrepData>(part.Faces()[static_cast<int>(f)].Get(), kZrKindPolyBrepData);
        if (!face) continue;
        for (const ZrTriangle& t : face->GetTriangles())
            for (int c = 0; c < 3; ++c) edges.emplace_back(placed(t.Point(c)), placed(t.Point((c + 1) % 3)));
    }
    return edges;
}
