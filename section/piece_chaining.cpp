// The chaining of exact section pieces: end searches, the walk along nearest partners and the merge.
#include "section/piece_chaining.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "foundation/map_ptr_to_ptr.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/face.h"
#include "zrtolm/curve_compound.h"

namespace {

// A later candidate replaces an earlier one when it is no farther than this factor of the best
// distance (a relative margin of 1e-12).
constexpr double kNoFartherMargin = 1.000000000001;
// The allowance of a face-tolerance entry: v = max(entry, tolerance); an end is taken within
// kAllowanceFactor x v. An allowance above kLargestAllowance becomes kCappedAllowance; one above
// kLargeAllowanceRatio x the model tolerance is divided by kLargeAllowanceDivisor.
constexpr double kAllowanceFactor = 100.0;
constexpr double kLargestAllowance = 1.0 / kAllowanceFactor;
constexpr double kCappedAllowance = 0.01;
constexpr double kLargeAllowanceRatio = 10000.0;
constexpr double kLargeAllowanceDivisor = 80.0;
// Buckets of a face-tolerance table: it holds the few faces around one face.
constexpr unsigned kFaceTableBuckets = 31;

void* Key(const void* object) { return const_cast<void*>(object); }

const ZrgVector3d& EndPoint(const ZrSectionElement& piece, int end) { return end == 0 ? piece.startPoint : piece.endPoint; }
const ZrFace* EndFace(const ZrSectionElement& piece, int end) { return end == 0 ? piece.startFace : piece.endFace; }

// The face entity at position of shell's face list, or null.
const ZrFace* ShellFace(const ZrBrepData& data, const ZrShell& shell, int position)
{
    const ZrSArray<int>& faces = shell.GetFaces();
    if (position < 0 || position >= static_cast<int>(faces.GetSize())) return nullptr;
    return data.GetFace(faces[position]);
}

// One end of a partner found by a search: the partner, the two ends that meet and their distance.
struct Partner {
    int piece = -1;
    int endOfSearcher = 0;
    int endOfPartner = 0;
    double distance = DBL_MAX;
};

// Merges piece j into piece i where end a of i meets end b of j: i's curve becomes a composite (if
// it is not one) to which j's curve is added; j's curve becomes null and i's end a takes j's far
// end. The composite is closed when the far ends lie within closeTolerance. 0 with changed set;
// 1 when the composite cannot be made or the segment not added.
int MergePieces(ZrSArray<ZrSectionElement>& pieces, int i, int j, int a, int b, double closeTolerance, bool& changed)
{
    ZrSectionElement& pi = pieces[i];
    ZrSectionElement& pj = pieces[j];
    ZrgCompositeCurve* composite = DynamicCast<ZrgCompositeCurve>(pi.curve.Get(), kZrgKindCompositeCurve);
    if (!composite) {
        ZrSArray<ZrPtr<ZrgCurve>> own;
        own.Add(pi.curve);
        ZrTArray<bool> senses;
        senses.Add(true);
        if (ZrgCompositeCurve::Create(own, pi.curve->IsClosed(0.0), senses, 3, composite) != 0 || !composite) return 1;
        pi.curve = composite;
    }
    const ZrgVector3d farOfJ = EndPoint(pj, 1 - b);
    const ZrFace* farFaceOfJ = EndFace(pj, 1 - b);
    const bool close = Distance(EndPoint(pi, 1 - a), farOfJ) < closeTolerance;
    if (composite->AddSegment(pj.curve, a != b, a == 0, close) != 0) return 1;
    pj.curve = nullptr;
    (a == 0 ? pi.startPoint : pi.endPoint) = farOfJ;
    (a == 0 ? pi.startFace : pi.endFace) = farFaceOfJ;
    changed = true;
    return 0;
}

// The walk of both chaining phases. search(piece, bound, partner) finds the nearest partner of a
// piece within bound. The walk moves on along nearest partners until two pieces are each other's
// nearest, then merges them; it takes at most min(pieces + 2, kMaxChainWalkDepth) steps.
template <class Search>
int WalkAndMerge(ZrSArray<ZrSectionElement>& pieces, Search search, double closeTolerance, int i, int candidate, int endOfI, int endOfCandidate,
                 double distance, bool& changed, int depth)
{
    const int limit = std::min(static_cast<int>(pieces.GetSize()) + 2, kMaxChainWalkDepth);
    for (;; ++depth) {
        if (depth > limit) return 0;
        changed = false;
        Partner first{candidate, endOfI, endOfCandidate, distance};
        if (candidate == i && !search(i, DBL_MAX, first)) return 0;
        Partner second;
        if (!search(first.piece, first.distance, second)) return 1;
        if (second.piece == i) return MergePieces(pieces, i, first.piece, first.endOfSearcher, first.endOfPartner, closeTolerance, changed);
        i = first.piece;
        candidate = second.piece;
        endOfI = second.endOfSearcher;
        endOfCandidate = second.endOfPartner;
        distance = second.distance;
    }
}

}  // namespace

void MapShellEdgesToFaces(const ZrBrepData& data, const ZrShell* shell, ZrMapPtrToPtr& map)
{
    if (!shell) return;
    const ZrSArray<int>& faces = shell->GetFaces();
    for (unsigned p = 0; p < faces.GetSize(); ++p) {
        const ZrFace* face = data.GetFace(faces[static_cast<int>(p)]);
        if (!face) ThrowStrongAssertFailed();
        ZrSArray<ZrPtr<ZrLoop>> loops;
        face->GetLoops(loops);
        for (const ZrPtr<ZrLoop>& loop : loops) {
            if (!loop) ThrowStrongAssertFailed();
            for (const ZrPtr<ZrCoedge>& coedge : loop->GetCoedges()) map[coedge.Get()] = reinterpret_cast<void*>(static_cast<std::intptr_t>(p));
        }
    }
}

void CollectNeighbourFaceTolerances(const ZrBrepData& data, const ZrShell* shell, const ZrFace* face, const ZrMapPtrToPtr& edgeToFace, double factor,
                                    ZrMapPtrToPtr& table, ZrTArray<double>& values)
{
    if (!shell || !face) return;
    ZrSArray<ZrPtr<ZrLoop>> loops;
    face->GetLoops(loops);
    for (const ZrPtr<ZrLoop>& loop : loops) {
        if (!loop) ThrowStrongAssertFailed();
        for (const ZrPtr<ZrCoedge>& c : loop->GetCoedges()) {
            if (!c) continue;
            ZrSArray<ZrPtr<ZrCoedge>> atVertex, unused;
            ZrGetVertexEdges(*c, c->GetOrientation() == 1, atVertex, unused);
            const double value = c->GetTolerance() * factor;
            for (const ZrPtr<ZrCoedge>& e : atVertex) {
                void* position = nullptr;
                if (!e || e.Get() == c.Get() || !edgeToFace.Lookup(e.Get(), position)) continue;
                const ZrFace* neighbour = ShellFace(data, *shell, static_cast<int>(reinterpret_cast<std::intptr_t>(position)));
                if (!neighbour) continue;
                void* index = nullptr;
                if (table.Lookup(Key(neighbour), index)) {
                    double& kept = values[static_cast<int>(reinterpret_cast<std::intptr_t>(index))];
                    kept = std::max(kept, value);
                } else {
                    table[Key(neighbour)] = reinterpret_cast<void*>(static_cast<std::intptr_t>(values.Add(value)));
                }
            }
        }
    }
}

void FindNearestEndsWithinTolerance(ZrSArray<ZrSectionElement>& pieces, const ZrBrepData& data, const ZrMapPtrToPtr& edgeToFace, double factor,
                                    double tolerance, int i, int& j, int& endOfI, int& endOfJ, double& distance, bool& found)
{
    found = false;
    const ZrSectionElement& searcher = pieces[i];
    // One table per end of i: the faces at and around that end's face, with their allowances.
    ZrMapPtrToPtr tables[2];
    for (ZrMapPtrToPtr& table : tables) table.InitHashTable(kFaceTableBuckets, false);
    ZrTArray<double> values;
    CollectNeighbourFaceTolerances(data, searcher.shell, searcher.startFace, edgeToFace, factor, tables[0], values);
    CollectNeighbourFaceTolerances(data, searcher.shell, searcher.endFace, edgeToFace, factor, tables[1], values);
    tables[0][Key(searcher.startFace)] = reinterpret_cast<void*>(static_cast<std::intptr_t>(values.Add(0.0)));
    tables[1][Key(searcher.endFace)] = reinterpret_cast<void*>(static_cast<std::intptr_t>(values.Add(0.0)));

    for (int q = 0; q < static_cast<int>(pieces.GetSize()); ++q) {
        const ZrSectionElement& other = pieces[q];
        if (q == i || !other.curve || other.shell != searcher.shell) continue;
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                void* index = nullptr;
                if (!tables[a].Lookup(Key(EndFace(other, b)), index)) continue;
                double v = std::max(values[static_cast<int>(reinterpret_cast<std::intptr_t>(index))], tolerance);
                if (kAllowanceFactor * v > 1.0)
                    v = kCappedAllowance;
                else if (v > kLargeAllowanceRatio * tolerance)
                    v /= kLargeAllowanceDivisor;
                const double d = Distance(EndPoint(searcher, a), EndPoint(other, b));
                // A later pair no farther (within the relative margin) replaces an earlier one.
                if (d <= kAllowanceFactor * v && d <= distance * kNoFartherMargin) {
                    distance = d;
                    j = q;
                    endOfI = a;
                    endOfJ = b;
                    found = true;
                }
            }
        }
    }
}

void FindNearestEnds(ZrSArray<ZrSectionElement>& pieces, double maxDistance, int i, int& j, int& endOfI, int& endOfJ, double& distance, bool& found)
{
    found = false;
    distance = DBL_MAX;
    if (pieces[i].done) return;
    const ZrSectionElement& searcher = pieces[i];
    for (int q = 0; q < static_cast<int>(pieces.GetSize()); ++q) {
        const ZrSectionElement& other = pieces[q];
        if (q == i || !other.curve || other.done) continue;
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                const double d = Distance(EndPoint(searcher, a), EndPoint(other, b));
                // A later equal pair replaces an earlier one.
                if (d <= maxDistance && d <= distance) {
                    distance = d;
                    j = q;
                    endOfI = a;
                    endOfJ = b;
                    found = true;
                }
            }
        }
    }
    if (!found) pieces[i].done = true;
}

int ChainWithinShell(ZrSArray<ZrSectionElement>& pieces, const ZrBrepData& data, const ZrMapPtrToPtr& edgeToFace, double factor, double tolerance, int i,
                     int candidate, int endOfI, int endOfCandidate, double distance, bool& changed, int depth)
{
    auto search = [&](int piece, double bound, Partner& partner) {
        bool found = false;
        partner.distance = bound;
        FindNearestEndsWithinTolerance(pieces, data, edgeToFace, factor, tolerance, piece, partner.piece, partner.endOfSearcher, partner.endOfPartner,
                                       partner.distance, found);
        return found;
    };
    return WalkAndMerge(pieces, search, tolerance, i, candidate, endOfI, endOfCandidate, distance, changed, depth);
}

int ChainNearestEnds(ZrSArray<ZrSectionElement>& pieces, double maxDistance, int i, int candidate, int endOfI, int endOfCandidate, double distance,
                     bool& changed)
{
    // Every search starts from the largest double: the bound of the walk is maxDistance alone.
    auto search = [&](int piece, double, Partner& partner) {
        bool found = false;
        FindNearestEnds(pieces, maxDistance, piece, partner.piece, partner.endOfSearcher, partner.endOfPartner, partner.distance, found);
        return found;
    };
    return WalkAndMerge(pieces, search, maxDistance, i, candidate, endOfI, endOfCandidate, distance, changed, 0);
}
