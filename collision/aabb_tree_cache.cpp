// ZrCollisionBVTree: the trees of a collision run per argument, item and face, and the fine face
// tessellations of the distance test's refinement.
#include "zrmivo/aabb_tree.h"

void ZrCollisionBVTree::SetSize1(unsigned which, unsigned itemCount)
{
    // Growing raises the capacity to exactly itemCount and moves the existing items over.
    Trees(which).SetSize(itemCount);
    Flags(which).SetSize(itemCount);
}

void ZrCollisionBVTree::SetSize2(unsigned which, unsigned item, unsigned faceCount)
{
    ZrTArray<bool>& flags = Flags(which)[static_cast<int>(item)];
    ZrSArray<BVTree<CAABBoxTree>>& trees = Trees(which)[static_cast<int>(item)];
    trees.SetSize(faceCount);
    flags.SetSize(faceCount);
    for (bool& built : flags) built = false;
}

int ZrCollisionBVTree::Init(unsigned which, unsigned item, unsigned face, const ZrAnyTessDataPointer* pointer, float, float,
                            const ZrMatrix* matrix)
{
    bool& built = Flags(which)[static_cast<int>(item)][static_cast<int>(face)];
    BVTree<CAABBoxTree>& tree = Trees(which)[static_cast<int>(item)][static_cast<int>(face)];
    if (built) return 0;
    // A failed build leaves the flag clear, so the next call tries again instead of answering on an
    // empty tree.
    const int status = tree.Init(pointer, matrix);
    built = status == 0;
    return status;
}

BVTree<CAABBoxTree>& ZrCollisionBVTree::GetCollisionBVCAATree(int which, int item, int face)
{
    return Trees(static_cast<unsigned>(which))[item][face];
}

bool ZrCollisionBVTree::IsBuilt(int which, int item, int face) const { return Flags(static_cast<unsigned>(which))[item][face]; }

ZrAnyTessDataPointer* ZrCollisionBVTree::GetAnyTessDataPointer(const ZrRepresentationItem* item, unsigned face) const
{
    for (const FineFace& fine : m_fineFaces)
        if (fine.item == item && fine.face == face) return fine.pointer;
    return nullptr;
}

void ZrCollisionBVTree::AddAnyTessDataPointer(const ZrRepresentationItem* item, unsigned face, const ZrPtr<ZrAnyTessDataPointer>& pointer)
{
    FineFace fine;
    fine.item = item;
    fine.face = face;
    fine.pointer = pointer;
    m_fineFaces.Add(fine);
}
