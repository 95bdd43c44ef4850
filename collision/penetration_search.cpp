// The scalar search of the penetration depth: a doubling from the limit, then a bisection whose step
// halves at every trial.
#include <algorithm>
#include <cmath>

#include "collision/penetration_search.h"

namespace {

// The floor of the downward jump after an unflagged first trial, and the smallest step worth a trial.
constexpr double kSearchFloor = 0.001;
constexpr double kSmallestStep = 0.001;
// Trials at most: a finite limit settles within about log2(limit / kSmallestStep) + 3 of them; the
// bound only stops a search whose distances are not numbers.
constexpr int kMaxTrials = 2100;

}  // namespace

int RunPenetrationSearch(double limit, double tolerance, const ZrPenetrationTrial& trial, double& deepest, bool& clash)
{
    deepest = 0.0;
    clash = false;
    bool anyFlagged = false;
    double previous = 0.0, current = limit;
    bool previousFlag = false, currentFlag = false;
    for (int k = 1; k <= kMaxTrials; ++k) {
        if (k >= 2) {
            double next;
            if (k == 2) {
                next = currentFlag ? 2.0 * current : kSearchFloor;
            } else {
                if (current == kSearchFloor && !currentFlag) break;
                const double step = std::fabs(current - previous);
                if (currentFlag && previousFlag) {
                    next = current + step / 2.0;
                } else if (!currentFlag && !previousFlag) {
                    next = current - step / 2.0;
                } else {
                    next = (current + previous) / 2.0;
                }
                next = std::max(next, tolerance);
            }
            if (std::fabs(current - next) < kSmallestStep) break;
            previous = current;
            previousFlag = currentFlag;
            current = next;
        }
        bool flag = false;
        const int status = trial(current, flag);
        if (status != 0) return status;
        currentFlag = flag;
        if (flag) {
            deepest = current;
            anyFlagged = true;
        }
    }
    clash = anyFlagged && deepest >= limit;
    return 0;
}
