#pragma once
// Private to the penetration path: the preparation of fresh tessellations and the release of the
// computation's objects.
#include "zrtolm/counted_ptr.h"

class ZrAnyTessDataPointer;
class ZrArrayOfTessData;
class ZrMivoSolidIntersect;
class ZrPolyBrepData;
class ZrRepresentationItem;

// Tessellates afresh each solid whose exact data has no current tessellation (both items must have
// exact data; polygonal models keep their stored tessellations), with the chord height capped by
// chordHeight and by the size of the solids whose stored tessellations (through pointer1, pointer2)
// know their parameters. refreshedk tells whether tessellationk (one tessellation per face, in face
// order) was made. penetrationLimit and tolerance are not used. 0; -1 when a tessellation failed or
// does not match the data's faces.
int PrepareSolidTessellations(const ZrRepresentationItem* item1, const ZrRepresentationItem* item2, const ZrAnyTessDataPointer* pointer1,
                              const ZrAnyTessDataPointer* pointer2, const double& chordHeight, const double& penetrationLimit,
                              const double& tolerance, ZrPtr<ZrArrayOfTessData>& tessellation1, ZrPtr<ZrArrayOfTessData>& tessellation2,
                              bool& refreshed1, bool& refreshed2);

// Deletes the non-null intersectors and parts (the parts through their destructor, whatever their
// reference count) and sets all four pointers to null.
void DeleteSolidIntersectObjects(ZrMivoSolidIntersect*& a, ZrMivoSolidIntersect*& b, ZrPolyBrepData*& part1, ZrPolyBrepData*& part2);
