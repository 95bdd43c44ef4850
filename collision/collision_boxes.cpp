// ZrCollisionBrepBoxes: copies, assignment and the commit of the face boxes.
#include "zrmivo/collision_boxes.h"

ZrCollisionBrepBoxes::ZrCollisionBrepBoxes(const ZrCollisionBrepBoxes& other) = default;

ZrCollisionBrepBoxes& ZrCollisionBrepBoxes::operator=(const ZrCollisionBrepBoxes& other)
{
    if (&other == this) return *this;
    m_faceBoxes.Alloc(other.m_faceBoxes.GetSize());  // the only allocation of the box copy, made first
    ZrStep::operator=(other);
    m_globalBox = other.m_globalBox;
    m_isInit = other.m_isInit;
    m_faceBoxes = other.m_faceBoxes;
    return *this;
}

void ZrCollisionBrepBoxes::CommitFaceBoxes(const ZrSArray<ZrgBoundingBox>& faceBoxes, double margin)
{
    ZrSArray<ZrgBoundingBox> grown(faceBoxes);
    ZrgBoundingBox globalBox;
    for (ZrgBoundingBox& box : grown) {
        box.min = box.min - ZrgVector3d(margin, margin, margin);
        box.max = box.max + ZrgVector3d(margin, margin, margin);
        globalBox.Add(box);
    }
    m_faceBoxes.Alloc(grown.GetSize());
    m_faceBoxes = grown;
    m_globalBox = globalBox;
    m_isInit = true;
}
