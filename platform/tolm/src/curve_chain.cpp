#include <limits>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/curve_compound.h"

namespace {

struct Piece {
    ZrPtr<ZrgCurve> curve;  // a copy: the chains never share the caller's curves
    ZrgVector3d start;
    ZrgVector3d end;
    bool used = false;
};

// The unused piece with an end nearest to point (within tolerance): its index and whether its start
// (true) or end is that end. -1 when none is near enough. Ties keep the earlier piece, then its start.
int NearestFreeEnd(const std::vector<Piece>& pieces, const ZrgVector3d& point, double tolerance, bool& atStart)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].used) continue;
        const double ds = ZrgLength(pieces[i].start - point), de = ZrgLength(pieces[i].end - point);
        if (ds <= tolerance && ds < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = ds;
            atStart = true;
        }
        if (de <= tolerance && de < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = de;
            atStart = false;
        }
    }
    return best;
}

}  // namespace

// Greedy walk: each chain grows from its first free piece at its end, then at its start, always by the
// nearest free end within tolerance; pieces are visited in input order.
int ZrgChainCurves(const ZrSArray<ZrgCurve*>& curves, const double& tolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    out.SetSize(0);
    if (!(tolerance >= 0.0)) return -1;
    std::vector<Piece> pieces(curves.GetSize());
    for (unsigned i = 0; i < curves.GetSize(); ++i) {
        Piece& p = pieces[i];
        const ZrgCurve* source = curves[static_cast<int>(i)];
        ZrgCurve* copy = nullptr;
        if (!source || source->Clone(copy) != 0) return -1;
        p.curve = copy;
        if (p.curve->GetEndPoints(p.start, p.end) != 0) return -1;
    }
    for (std::size_t seed = 0; seed < pieces.size(); ++seed) {
        if (pieces[seed].used) continue;
        pieces[seed].used = true;
        ZrSArray<ZrPtr<ZrgCurve>> chain;
        ZrTArray<bool> senses;
        chain.Add(pieces[seed].curve);
        senses.Add(true);
        ZrgVector3d chainStart = pieces[seed].start, chainEnd = pieces[seed].end;
        const bool seedClosed = ZrgLength(chainEnd - chainStart) <= tolerance;
        bool atStart = false;
        for (int next; !seedClosed && (next = NearestFreeEnd(pieces, chainEnd, tolerance, atStart)) >= 0;) {
            pieces[next].used = true;
            chain.Add(pieces[next].curve);
            senses.Add(atStart);
            chainEnd = atStart ? pieces[next].end : pieces[next].start;
            if (ZrgLength(chainEnd - chainStart) <= tolerance) break;
        }
        for (int next; ZrgLength(chainEnd - chainStart) > tolerance && (next = NearestFreeEnd(pieces, chainStart, tolerance, atStart)) >= 0;) {
            pieces[next].used = true;
            // A piece that meets the chain's start with its end runs forward before it.
            chain.InsertAt(0, pieces[next].curve);
            senses.InsertAt(0, !atStart);
            chainStart = atStart ? pieces[next].end : pieces[next].start;
        }
        ZrgCompositeCurve* composite = nullptr;
        if (ZrgCompositeCurve::Create(chain, ZrgLength(chainEnd - chainStart) <= tolerance, senses, 3, composite) != 0) return -1;
        out.Add(ZrPtr<ZrgCurve>(composite));
    }
    return 0;
}

int ZrgChainCurves(const ZrSArray<ZrPtr<ZrgCurve>>& curves, const double& tolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    ZrSArray<ZrgCurve*> plain;
    for (const ZrPtr<ZrgCurve>& c : curves) plain.Add(c.Get());
    return ZrgChainCurves(plain, tolerance, out);
}
