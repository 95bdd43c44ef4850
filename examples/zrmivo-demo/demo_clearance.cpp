// Clearance between two parts over box trees, and inclusion by one line.
#include <cstdio>

#include "demo_box_parts.h"
#include "demo_sections.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_param_and_result.h"

namespace {

// A box [low, high] as a raw surface tessellation.
ZrPtr<ZrAnyTessData> BoxTessellation(const ZrgVector3d& low, const ZrgVector3d& high)
{
    ZrPtr<ZrStoredSRawTessData> tess(new ZrStoredSRawTessData);
    AddBoxFaces(*tess, low, high);
    return ZrPtr<ZrAnyTessData>(tess);
}

const char* TypeName(int type)
{
    switch (type) {
    case CollisionTypeContact: return "contact";
    case CollisionTypeClash: return "clash";
    case CollisionTypeClearance: return "clearance violated";
    default: return "clear";
    }
}

void RunClearance(const std::string&)
{
    // A housing block and a cover plate placed beside it at a gap the loop varies.
    const ZrPtr<ZrAnyTessDataPointer> housing(new ZrAnyTessDataPointer(BoxTessellation({0, 0, 0}, {2, 1, 1}), -1));
    const ZrPtr<ZrAnyTessDataPointer> cover(new ZrAnyTessDataPointer(BoxTessellation({0, 0, 0}, {0.1, 1, 1}), -1));
    constexpr double kClearance = 0.2, kClash = 0.05;
    std::printf("clearance %.2f, clash %.2f\n", kClearance, kClash);
    BVTree<CAABBoxTree> housingTree;
    housingTree.Init(housing, nullptr);
    for (const double gap : {0.5, 0.15, 0.03, 0.0}) {
        ZrMatrix placement;
        placement(3, 0) = 2.0 + gap;
        BVTree<CAABBoxTree> coverTree;
        coverTree.Init(cover, &placement);
        CCollisionParamAndResult record(kClearance, kClash, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr, housing, cover,
                                        nullptr);
        const int status = ZrCollision::IsCollisionAtDistances(housing, cover, nullptr, nullptr, &housingTree, &coverTree, &record);
        double value = 0.0;
        const bool measured = record.GetClearanceValue(value) == 0;
        std::printf("  gap %.2f: status %d, %s", gap, status, TypeName(record.GetCollisionType()));
        if (measured) std::printf(", clearance value %.6f", value);
        std::printf(" (%llu node pairs, %llu exact distances)\n", static_cast<unsigned long long>(record.GetStats().nodePairs),
                    static_cast<unsigned long long>(record.GetStats().distanceTests));
    }
    SetCurrentCollisionParamAndResult(nullptr);

    // A pin inside the housing.
    const ZrPtr<ZrAnyTessDataPointer> pin(new ZrAnyTessDataPointer(BoxTessellation({0.8, 0.4, 0.4}, {1.2, 0.6, 0.6}), -1));
    BVTree<CAABBoxTree> pinTree;
    pinTree.Init(pin, nullptr);
    ZrCollisionBVTree noFineFaces;
    bool inclusion = false;
    ZrCollisionResult result;
    const int status = ZrCollision::IsInclusion(nullptr, nullptr, nullptr, nullptr, &pinTree, &housingTree, true, true, 0.01, 0.01, &noFineFaces,
                                                inclusion, result);
    std::printf("pin inside the housing: status %d, inclusion %s, solution type %d\n", status, inclusion ? "yes" : "no", result.SolutionType());
}

const DemoRegistration registration(40, "clearance and inclusion over box trees", RunClearance);

}  // namespace
