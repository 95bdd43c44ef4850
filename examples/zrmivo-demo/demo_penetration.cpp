// Penetration depth: a cube and a taller box that overlap by 0.125 along x, measured against two
// penetration limits; the depth found and the deepest points.
#include <cstdio>
#include <string>

#include "demo_sections.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"

namespace {

struct Part {
    ZrPtr<ZrStoredSTessData> tessellation;
    ZrPtr<ZrRepresentationItem> item;
    ZrPtr<ZrAnyTessDataPointer> pointer;
};

// The box [low, high] as a stored tessellation of six faces, outward, and its polygonal item.
Part MakeBox(const ZrgVector3d& low, const ZrgVector3d& high)
{
    Part part;
    part.tessellation = new ZrStoredSTessData;
    int corner[8];
    for (int c = 0; c < 8; ++c)
        corner[c] = part.tessellation->AddPoint(float(c & 1 ? high.x : low.x), float(c & 2 ? high.y : low.y), float(c & 4 ? high.z : low.z));
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& q : quads) {
        part.tessellation->BeginFace();
        part.tessellation->AddTriangle(corner[q[0]], corner[q[1]], corner[q[2]]);
        part.tessellation->AddTriangle(corner[q[0]], corner[q[2]], corner[q[3]]);
    }
    ZrRepresentationItem* item = nullptr;
    ZrRepresentationItem::CreateByKind(part.tessellation, kZrKindCreatePolyBrep, item);
    part.item = item;
    part.pointer = new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(part.tessellation.Get()), -1);
    return part;
}

void RunPenetration(const std::string&)
{
    const Part cube = MakeBox({0, 0, 0}, {1, 1, 1});
    const Part box = MakeBox({0.875, -0.5, -0.5}, {1.875, 1.5, 1.5});
    std::printf("cube [0, 1]^3 against box [0.875, 1.875] x [-0.5, 1.5]^2 (overlap 0.125 along x), tolerance 0.001\n");
    for (double limit : {0.05, 0.5}) {
        ZrCollisionParameters params(1, 1, 2, 0.001, nullptr, nullptr, cube.pointer, box.pointer, false, nullptr, nullptr, nullptr, false,
                                     false);
        bool wantValue = true;
        params.SetPenetrationParameters(true, limit, 1.0, nullptr, &wantValue);
        ZrCollisionResult result;
        const int status = ZrCollision::Intersect(*cube.item, *box.item, params, result);
        std::printf("penetration limit %g: status %d, solution type %d (%s), depth %.4f\n", limit, status, result.SolutionType(),
                    result.SolutionType() == SolutionClash ? "clash" : "touch", result.GetClashValue());
        for (const ZrCollisionItemPtr& item : result.GetPointResults())
            if (const ZrPoint* point = DynamicCast<const ZrPoint>(item.Get(), kZrKindPoint))
                std::printf("  deepest point (%g, %g, %g)\n", point->GetPoint()->x, point->GetPoint()->y, point->GetPoint()->z);
    }
}

const DemoRegistration registration(35, "penetration depth of two parts", RunPenetration);

}  // namespace
