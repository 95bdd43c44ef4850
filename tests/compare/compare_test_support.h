#pragma once
// Shared pieces of the comparison tests: a node on a model, the comparison's tessellation
// parameters published for a test's duration, and stripes built from (u, v) lists.
#include <initializer_list>
#include <memory>

#include "compare/compare_records.h"
#include "zrkernel/graphic_parameters.h"

// A node over a new model on data (unit and transformation given), with the model kept alive.
struct TestNode {
    explicit TestNode(ZrBrepData* data, double unit = 1.0, ZrTransformation3d* transformation = nullptr);
    ZrPtr<ZrBrepModel> model;
    CompareModelNode node;
};

// Publishes the tessellation parameters of a comparison (500, 20, 5) while it lives.
class ComparisonParameters {
public:
    ComparisonParameters();
    ~ComparisonParameters();
    ComparisonParameters(const ComparisonParameters&) = delete;
    ComparisonParameters& operator=(const ComparisonParameters&) = delete;
    ZrGraphicParameters parameters;

private:
    ZrGraphicParameters* m_previous;
};

// A stripe over coordinate offsets 0, 3, 6, ... with the (u, v) pairs given.
ZrPtr<ZrStripe> MakeStripe(std::initializer_list<std::pair<float, float>> uvs);
