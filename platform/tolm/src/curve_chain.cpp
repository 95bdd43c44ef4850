// ZrgChainCurves: curves chained end to end into composite curves.
#include <vector>
#include "curve_chain_ends.h"
#include "zrtolm/curve_compound.h"

namespace {

struct Member {
    unsigned piece;
    bool forward;
};

constexpr std::size_t kCopiesAhead = 8;

}  // namespace

// Greedy walk: each chain grows from its first free piece at its end, then at its start, always by the
// nearest free end within tolerance; pieces are visited in input order. The walk runs on the pieces'
// ends alone; the pieces are copied once their chain is known, in chain order.
int ZrgChainCurves(const ZrSArray<ZrgCurve*>& curves, const double& tolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    out.SetSize(0);
    if (!(tolerance >= 0.0)) return -1;
    const unsigned count = curves.GetSize();
    std::vector<ZrgVector3d> points(2 * std::size_t{count});
    for (unsigned i = 0; i < count; ++i) {
        const ZrgCurve* piece = curves[static_cast<int>(i)];
        if (!piece || piece->GetEndPoints(points[2 * i], points[2 * i + 1]) != 0) return -1;
    }
    ZrgChainEnds ends(points, tolerance);
    const auto meet = [&](unsigned a, unsigned b) { return Length(ends.Point(a) - ends.Point(b)) <= tolerance; };
    const auto fail = [&] {
        out.SetSize(0);
        return -1;
    };
    std::vector<Member> ahead, behind, chain;
    for (unsigned seed = 0; seed < count; ++seed) {
        if (!ends.IsFree(seed)) continue;
        unsigned first = ends.IndexOf(2 * seed), last = ends.IndexOf(2 * seed + 1);
        ends.Take(first);
        ahead.assign(1, {seed, true});
        behind.clear();
        if (!meet(first, last))
            for (int next; (next = ends.NearestFreeEnd(last)) >= 0;) {
                ends.Take(static_cast<unsigned>(next));
                // A piece met at its start runs forward after the chain.
                ahead.push_back({ends.Piece(static_cast<unsigned>(next)), ends.IsStart(static_cast<unsigned>(next))});
                last = ends.Partner(static_cast<unsigned>(next));
                if (meet(first, last)) break;
            }
        for (int next; Length(ends.Point(last) - ends.Point(first)) > tolerance && (next = ends.NearestFreeEnd(first)) >= 0;) {
            ends.Take(static_cast<unsigned>(next));
            // A piece that meets the chain's start with its end runs forward before it.
            behind.push_back({ends.Piece(static_cast<unsigned>(next)), !ends.IsStart(static_cast<unsigned>(next))});
            first = ends.Partner(static_cast<unsigned>(next));
        }
        // The chain in walking order: the pieces found at its start, last found first, then the rest.
        chain.assign(behind.rbegin(), behind.rend());
        chain.insert(chain.end(), ahead.begin(), ahead.end());
        ZrSArray<ZrPtr<ZrgCurve>> members;
        ZrTArray<bool> senses;
        members.SetCapacity(static_cast<unsigned>(chain.size()));
        senses.SetCapacity(static_cast<unsigned>(chain.size()));
        for (std::size_t k = 0; k < chain.size(); ++k) {
            // The caller's curves come in an order of the chain's own: ask for them a few copies ahead.
            if (k + kCopiesAhead < chain.size()) __builtin_prefetch(curves[static_cast<int>(chain[k + kCopiesAhead].piece)]);
            ZrgCurve* copy = nullptr;
            if (curves[static_cast<int>(chain[k].piece)]->Clone(copy) != 0) return fail();
            members.Add(ZrPtr<ZrgCurve>(copy));
            senses.Add(chain[k].forward);
        }
        ZrgCompositeCurve* composite = nullptr;
        if (ZrgCompositeCurve::Create(members, meet(first, last), senses, 3, composite) != 0) return fail();
        out.Add(ZrPtr<ZrgCurve>(composite));
    }
    return 0;
}

int ZrgChainCurves(const ZrSArray<ZrPtr<ZrgCurve>>& curves, const double& tolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    ZrSArray<ZrgCurve*> plain;
    plain.Alloc(curves.GetSize());
    for (const ZrPtr<ZrgCurve>& c : curves) plain.Add(c.Get());
    return ZrgChainCurves(plain, tolerance, out);
}
