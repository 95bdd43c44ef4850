#include "collision/interference_body.h"

// Placeholder until the solid intersector provides the interference body.
int BuildInterferenceBody(const ZrAnyTessData*, const ZrMatrix*, const ZrAnyTessData*, const ZrMatrix*, double, bool, ZrCollisionResult&)
{
    return -1;
}
