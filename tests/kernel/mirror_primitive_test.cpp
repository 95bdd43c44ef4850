#include <gtest/gtest.h>

#include "zrkernel/mirror_primitive.h"

namespace {

TEST(MirrorPrimitive, HandsOutItsPlaneWithAReferenceAdded)
{
    ZrPtr<ZrMirrorTransformationPrimitive> mirror(new ZrMirrorTransformationPrimitive);
    EXPECT_TRUE(mirror->IsKindOf(kZrKindRepresentationItem));
    ZrPtr<ZrRepresentationItem> plane;
    mirror->GetMirrorPlane(plane);
    EXPECT_EQ(plane.Get(), nullptr);

    ZrPtr<ZrRepresentationItem> item(new ZrPoint(new ZrgVector3d(0, 0, 1)));
    mirror->SetMirrorPlane(item);
    EXPECT_EQ(item->GetReferenceCount(), 2);
    mirror->GetMirrorPlane(plane);
    EXPECT_EQ(plane.Get(), item.Get());
    EXPECT_EQ(item->GetReferenceCount(), 3);
}

}  // namespace
