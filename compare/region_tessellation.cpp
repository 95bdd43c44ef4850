#include "compare/region_tessellation.h"

#include "compare/imprint.h"
#include "compare/node_build.h"

int TessellateNodeRegions(CompareModelNode* node, ZrPtr<ZrArrayOfTessData>& tessellation, ZrTArray<ZrUVRecord>** params, ZrTArray<int>* regions,
                          double tolerance, bool extendEnds, bool coarseWelding)
{
    if (!node || !params) ThrowStrongAssertFailed();
    if (node->imposedGroups.GetSize() != 0 || node->interiorParams.GetSize() != 0) {
        if (!*params) ThrowStrongAssertFailed();
        return TessellateImprintedRegions(*node, tessellation, **params, regions, tolerance, extendEnds, coarseWelding);
    }
    if (node->tessLevel == 0) {
        const int status = BuildNodeFacesAndGroups(node);
        if (status != 0) return status;
    }
    if (node->state == kNodeExcluded) return -1;
    tessellation = node->tessellation;
    *params = &node->pointParams;
    return 0;
}
