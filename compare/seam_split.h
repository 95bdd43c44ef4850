#pragma once
// Stripes on a periodic surface, made continuous in (u, v): the end points of each stripe are moved
// by whole periods next to their neighbours, and a stripe is cut in two wherever two consecutive
// points lie more than half a period apart (the new piece is inserted right after it; both keep the
// seam point's coordinate offset, each with its own side's parameters). A value so far off that a
// period step cannot change it (or an infinite one) is left as it is and never cut at.
#include "compare/compare_records.h"

// Which directions are periodic, with their periods.
struct SeamPeriods {
    bool periodicU = false;
    bool periodicV = false;
    double du = 0.0;
    double dv = 0.0;
};

// The periods of the node's surface: its domain's extents and the node's periodic flags for a
// B-spline surface; for any other surface both from its parameter descriptions.
SeamPeriods NodeSeamPeriods(const CompareModelNode& node);

// Splits the stripes of stripes in place with the node's periods. 0. A null list or entry, or a
// stripe of fewer than 2 points in a periodic direction, throws ZrStrongAssertFailed.
int SplitStripesAtSeams(const CompareModelNode& node, ZrArrayOfStripes* stripes);

// The same on given periods. A direction whose period is zero, negative or not finite is treated as
// not periodic.
void SplitStripesAtPeriods(const SeamPeriods& periods, ZrArrayOfStripes& stripes);
