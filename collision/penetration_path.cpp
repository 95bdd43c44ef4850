#include "zrmivo/collision.h"

// Not applicable until the penetration path replaces these members.
int ZrCollisionBrepBrep::IntersectPenetration(ZrCollisionResult&) { return -1; }

int ZrCollisionBrepBrep::ComputePenetrationDepth(const double&, const double&, const double&, const ZrSArray<sDISTANCE>*, bool&,
                                                 ZrPolyBrepData*&, ZrPolyBrepData*&, double[12], double[12], double*)
{
    return -1;
}
