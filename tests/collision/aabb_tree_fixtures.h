#pragma once
// Box trees for the collision tests: a tessellation with its pointer and the tree built over it, and
// a distance record in distance mode.
#include <memory>

#include "tess_fixtures.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision_param_and_result.h"

struct ZrTestTree {
    ZrPtr<ZrAnyTessData> tess;
    ZrPtr<ZrAnyTessDataPointer> pointer;
    BVTree<CAABBoxTree> tree;
    int status = -1;  // of BVTree::Init
};

// The tree over every face of tess, placed by matrix when given.
inline std::unique_ptr<ZrTestTree> MakeTestTree(const ZrPtr<ZrAnyTessData>& tess, const ZrMatrix* matrix = nullptr, int face = -1)
{
    auto tree = std::make_unique<ZrTestTree>();
    tree->tess = tess;
    tree->pointer = new ZrAnyTessDataPointer(tess, face);
    tree->status = tree->tree.Init(tree->pointer, matrix);
    return tree;
}

inline std::unique_ptr<ZrTestTree> MakeTestTree(const ZrTestMesh& mesh, ZrTestTessForm form = ZrTestTessForm::Raw, const ZrMatrix* matrix = nullptr)
{
    return MakeTestTree(MakeTess(mesh, form), matrix);
}

// A record in distance mode without tolerances, items or cache.
inline CCollisionParamAndResult MakeDistanceRecord(double clearance, double clash, double tolerance1 = 0.0, double tolerance2 = 0.0)
{
    return CCollisionParamAndResult(clearance, clash, tolerance1, tolerance2, 0.0, false, false, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
}

// Counts the leaves and the nodes of a subtree.
inline void CountNodes(const CAABBoxTree& node, unsigned& nodes, unsigned& leaves)
{
    ++nodes;
    if (!node.Child()) {
        ++leaves;
        return;
    }
    CountNodes(node.Child()[0], nodes, leaves);
    CountNodes(node.Child()[1], nodes, leaves);
}
