#pragma once
// The process-wide state of one CompareZrSurfaces call: written by the entry at its start, read and
// written by the steps below it, not cleared afterwards. Because of it the comparison is not
// re-entrant; the host serialises calls.
#include "compare/compare_records.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/set.h"
#include "zrkernel/stripe_tess_data.h"

struct CompareState {
    bool (*cancel)() = nullptr;          // the caller's, or DefaultCompareCancel
    void (*progress)(double) = nullptr;  // the caller's, or DefaultCompareProgress
    ZrSet* callerSet = nullptr;          // receives the named difference geometry when no category set exists
    ZrSet* categorySets[3] = {};         // category sets 1, 2, 3 (null unless the caller passes a set array)
    // The entry's tessellation parameters (the model tessellations of the node builds).
    ZrGraphicParameters* graphicParameters = nullptr;
    CompareModelNode* currentNode = nullptr;    // the node whose state is being decided
    CompareModelNode* lastFoundNode = nullptr;  // the node of the other version that held the previous centroid
    ZrUVRecord currentUV;                       // the (u, v) of the centroid under test, on the current node
    int sweepPosition = 0;                      // index in the sorted sweep of the node being compared
    int progressIndex = 0;                      // position of the last node compared
    int nodeCount = 0;                          // nodes of both versions
    int sweepAxis = 0;                          // 0 x, 1 y, 2 z
};

// The one instance.
CompareState& TheCompareState();

// The defaults of the two callbacks: no cancel, no progress.
bool DefaultCompareCancel();
void DefaultCompareProgress(double fraction);
