#include "compare_test_support.h"

#include "compare/compare_state.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/triangle_walk.h"

TestNode::TestNode(ZrBrepData* data, double unit, ZrTransformation3d* transformation) : model(new ZrBrepModel(data))
{
    model->SetUnit(unit);
    if (transformation) model->SetTransformation(transformation);
    node.model = model;
}

ComparisonParameters::ComparisonParameters() : parameters(500.0, 20.0, 5), m_previous(TheCompareState().graphicParameters)
{
    TheCompareState().graphicParameters = &parameters;
}

ComparisonParameters::~ComparisonParameters() { TheCompareState().graphicParameters = m_previous; }

ZrPtr<ZrStripe> MakeStripe(std::initializer_list<std::pair<float, float>> uvs)
{
    ZrPtr<ZrStripe> stripe(new ZrStripe);
    for (const auto& [u, v] : uvs) {
        stripe->offsets.Add(static_cast<int>(stripe->offsets.GetSize()) * 3);
        stripe->uvs.Add(u);
        stripe->uvs.Add(v);
    }
    return stripe;
}

double TessellatedItemArea(const ZrRepresentationItem& item)
{
    const auto* model = DynamicCast<const ZrPolyBrepModel>(&item, kZrKindPolyBrepModel);
    const auto* tessellation = model ? DynamicCast<const ZrStoredSTessData>(model->GetTessellation(), kZrKindStoredSTessData) : nullptr;
    if (!tessellation) return -1.0;
    const float* p = tessellation->GetPointCoordinates();
    ZrTessTriangleWalk walk(tessellation);
    int o[3];
    double area = 0.0;
    while (walk.NextTriangleIndices(o) == 0) {
        const ZrgVector3d a(p[o[0]], p[o[0] + 1], p[o[0] + 2]), b(p[o[1]], p[o[1] + 1], p[o[1] + 2]), c(p[o[2]], p[o[2] + 1], p[o[2] + 2]);
        area += 0.5 * Length(Cross(b - a, c - a));
    }
    return area;
}
