// Ends of imposed polylines: joined where they are one point, closed where they nearly meet.
#include "compare/imprint.h"

namespace {

// These two values also index the open-end flags and the endpoint arrays below, so they must stay
// 0 and 1.
constexpr int kFirst = 0;
constexpr int kLast = 1;

// The pairs of ends (of s, of t) in the order they are tried.
constexpr int kEndPairs[4][2] = {{kFirst, kFirst}, {kFirst, kLast}, {kLast, kFirst}, {kLast, kLast}};

// On an empty stripe the unsigned subtraction would wrap, so the callers test HasEnds first.
unsigned EndIndex(const ZrStripe& stripe, int end) { return end == kFirst ? 0 : stripe.offsets.GetSize() - 1; }

int EndOffset(const ZrStripe& stripe, int end) { return stripe.offsets[static_cast<int>(EndIndex(stripe, end))]; }

std::uint8_t& EndFlag(ImprintWork& work, unsigned stripe, int end) { return work.openEnds.at(2 * static_cast<std::size_t>(stripe) + end); }

bool HasOpenEnd(ImprintWork& work, unsigned stripe) { return EndFlag(work, stripe, kFirst) != 0 || EndFlag(work, stripe, kLast) != 0; }

// A stripe without points has no ends.
bool HasEnds(const ZrStripe& stripe) { return stripe.offsets.GetSize() != 0; }

}  // namespace

// Compares offsets, not distances, and moves no point. Open flags are not consulted, so one end
// can be joined to several stripes, as when three polylines meet at one point. The ends closed
// here are then passed over by ExtendDanglingEnds and CloseEndGaps.
void JoinSharedEnds(ImprintWork& work)
{
    const unsigned count = work.imposed.stripes.GetSize();
    for (unsigned s = 0; s < count; ++s) {
        ZrStripe& first = *work.imposed.stripes[static_cast<int>(s)];
        if (!HasEnds(first)) continue;
        for (unsigned t = s + 1; t < count; ++t) {
            ZrStripe& second = *work.imposed.stripes[static_cast<int>(t)];
            if (!HasEnds(second)) continue;
            for (const auto& [endS, endT] : kEndPairs) {
                if (EndOffset(first, endS) != EndOffset(second, endT)) continue;
                // The earlier stripe's end takes the later one's parameters, except in a periodic
                // direction where they lie a period apart and each keeps its own side of the seam.
                work.Adopt(ImprintWork::Parameters(first, EndIndex(first, endS)), ImprintWork::Parameters(second, EndIndex(second, endT)));
                EndFlag(work, s, endS) = 0;
                EndFlag(work, t, endT) = 0;
                break;
            }
        }
    }
}

// Runs after the other steps, on the ends they left open. Each connection closes one end of both
// stripes, so an end is bridged at most once and the earliest stripe pair within the gap wins, not
// the nearest one.
void CloseEndGaps(ImprintWork& work)
{
    const unsigned count = work.imposed.stripes.GetSize();
    for (unsigned s = 0; s < count; ++s) {
        ZrStripe& first = *work.imposed.stripes[static_cast<int>(s)];
        if (!HasEnds(first)) continue;
        // The flags are read again for every t, so the search stops once both ends of s are
        // closed.
        for (unsigned t = s + 1; t < count && HasOpenEnd(work, s); ++t) {
            ZrStripe& second = *work.imposed.stripes[static_cast<int>(t)];
            if (!HasEnds(second) || !HasOpenEnd(work, t)) continue;
            // The end points as they are before this pair connects anything.
            const ZrgVector3d endsS[2] = {work.Point(first, EndIndex(first, kFirst)), work.Point(first, EndIndex(first, kLast))};
            const ZrgVector3d endsT[2] = {work.Point(second, EndIndex(second, kFirst)), work.Point(second, EndIndex(second, kLast))};
            for (const auto& [endS, endT] : kEndPairs) {
                if (EndFlag(work, s, endS) == 0 || EndFlag(work, t, endT) == 0) continue;
                if (!(Distance(endsS[endS], endsT[endT]) < work.gap)) continue;
                const unsigned from = EndIndex(second, endT);
                const float uv[2] = {ImprintWork::Parameters(second, from)[0], ImprintWork::Parameters(second, from)[1]};
                // Insertion goes before the given index, so the last end needs the count: with 5
                // points, 5 appends, while 4 would land before the final point.
                const unsigned at = endS == kFirst ? 0 : first.offsets.GetSize();
                // Only the earlier stripe grows. Both stripes now hold the same offset, which
                // makes them meet in one point without a new weld.
                InsertStripePoint(first, at, second.offsets[static_cast<int>(from)], uv);
                EndFlag(work, s, endS) = 0;
                EndFlag(work, t, endT) = 0;
                break;
            }
        }
    }
}
