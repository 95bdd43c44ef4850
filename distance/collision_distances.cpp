// Collision-distance mode: answers -1 until the band-face search is in this library.
#include "zrmivo/distance.h"

int ZrDistance::ComputeCollisionDistances(ZrFaceMap*, ZrFaceMap*, int, const ZrAnyTessDataPointer*, const ZrAnyTessDataPointer*,
                                          ZrCartesianTransformation3d*, ZrCartesianTransformation3d*, int, int)
{
    return -1;
}

int ZrDistance::ComputeRealMinimumDistancesForCollision(ZrArrayOfDistances&, ZrFaceMap&, ZrFaceMap&, int, int, double, bool& found, double& distance,
                                                        ZrgVector3d&, ZrgVector3d&)
{
    found = false;
    distance = 0.0;
    return -1;
}
