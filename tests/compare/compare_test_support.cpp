/*
 * Builds the inputs that comparison tests share. ComparisonParameters puts its own address into
 * the global compare state when constructed and restores the former pointer when destroyed, so
 * nested instances must end in reverse order.
 */
#include "compare_test_support.h"

#include "compare/compare_state.h"
#include "zrkernel/brep_data.h"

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
        // Read before the add, the size gives offsets 0, 3, 6 for three pairs.
        stripe->offsets.Add(static_cast<int>(stripe->offsets.GetSize()) * 3);
        stripe->uvs.Add(u);
        stripe->uvs.Add(v);
    }
    return stripe;
}
