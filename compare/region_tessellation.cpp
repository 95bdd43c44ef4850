/*
 * Builds a node at level 0 on demand, then hands out its own tessellation and point parameters.
 */
#include "compare/region_tessellation.h"

#include "compare/node_build.h"

int TessellateNodeRegions(CompareModelNode* node, ZrPtr<ZrArrayOfTessData>& tessellation, ZrTArray<ZrUVRecord>** params, ZrTArray<int>* regions,
                          double tolerance, bool extendEnds, bool coarseWelding)
{
    (void)regions, (void)tolerance, (void)extendEnds, (void)coarseWelding;
    if (!node || !params) ThrowStrongAssertFailed();
    if (node->tessLevel == 0) {
        const int status = BuildNodeFacesAndGroups(node);
        if (status != 0) return status;
    }
    // Tested after the build because building can itself exclude the node; a failed build has
    // already returned its own status.
    if (node->state == kNodeExcluded) return -1;
    tessellation = node->tessellation;
    *params = &node->pointParams;
    return 0;
}
