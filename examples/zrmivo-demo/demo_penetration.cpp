// Penetration depth: a cube and a taller box that overlap by 0.125 along x, measured against two
// penetration limits; the depth found and the deepest points.
#include <cstdio>
#include <string>

#include "demo_box_parts.h"
#include "demo_sections.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"

namespace {

void RunPenetration(const std::string&)
{
    const DemoBoxPart cube = MakeDemoBoxPart({0, 0, 0}, {1, 1, 1});
    const DemoBoxPart box = MakeDemoBoxPart({0.875, -0.5, -0.5}, {1.875, 1.5, 1.5});
    std::printf("cube [0, 1]^3 against box [0.875, 1.875] x [-0.5, 1.5]^2 (overlap 0.125 along x), tolerance 0.001\n");
    std::printf("a penetration shallower than the limit counts as touch, a deeper one as clash\n");
    for (double limit : {0.05, 0.5}) {
        ZrCollisionParameters params(1, 1, 2, 0.001, nullptr, nullptr, cube.pointer, box.pointer, false, nullptr, nullptr, nullptr, false,
                                     false);
        bool wantValue = true;
        params.SetPenetrationParameters(true, limit, 1.0, nullptr, &wantValue);
        ZrCollisionResult result;
        const int status = ZrCollision::Intersect(*cube.item, *box.item, params, result);
        std::printf("penetration limit %.2f: status %d, %s, depth %.4f\n", limit, status,
                    result.SolutionType() == SolutionClash ? "clash" : "touch", result.GetClashValue());
        for (const ZrCollisionItemPtr& item : result.GetPointResults())
            if (const ZrPoint* point = DynamicCast<const ZrPoint>(item.Get(), kZrKindPoint))
                std::printf("  deepest point (%.4f, %.4f, %.4f)\n", point->GetPoint()->x, point->GetPoint()->y, point->GetPoint()->z);
    }
}

const DemoRegistration registration(35, "penetration depth of two parts", RunPenetration);

}  // namespace
