// ZrgChainCurves: curves chained end to end into composite curves.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <cstdint>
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

// The pieces' ends in a grid of cells four tolerances wide, so that the ends within tolerance of a
// point lie in the 2 x 2 x 2 cells nearest it: a search looks at those cells only. Ends with a
// coordinate that is not finite stay apart and are looked at by every search.
class EndGrid {
public:
    EndGrid(const std::vector<Piece>& pieces, double tolerance) : m_pieces(pieces), m_tolerance(tolerance)
    {
        double scale = 0.0;
        for (const Piece& p : pieces)
            for (const ZrgVector3d& e : {p.start, p.end})
                if (IsFinite(e)) scale = std::max({scale, std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
        // Cells of at least four tolerances, and few enough that cell numbers stay within 2^40.
        m_cell = std::max(4.0 * tolerance, scale * kSmallestCellRatio);
        if (!(m_cell > 0.0)) m_cell = 1.0;

        // Ends bucketed by cell: the table gives each cell its run of m_ends (a counting sort).
        std::vector<std::size_t> slotOfEnd(2 * pieces.size(), kNoSlot);
        std::size_t slots = 16;
        m_shift = 60;
        while (slots < 4 * pieces.size()) slots *= 2, --m_shift;
        m_slots.assign(slots, Slot{});
        for (unsigned end = 0; end < slotOfEnd.size(); ++end) {
            const ZrgVector3d& e = EndPoint(end);
            if (!(IsFinite(e) && std::isfinite(e.x / m_cell) && std::isfinite(e.y / m_cell) && std::isfinite(e.z / m_cell))) {
                m_apart.push_back(end);
                continue;
            }
            const std::uint64_t key = CellKey(Cell(e.x), Cell(e.y), Cell(e.z));
            const std::size_t slot = Probe(key);
            m_slots[slot].key = key;
            m_slots[slot].used = true;
            ++m_slots[slot].count;
            slotOfEnd[end] = slot;
        }
        unsigned begin = 0;
        for (Slot& slot : m_slots) {
            slot.begin = begin;
            begin += slot.count;
        }
        m_ends.resize(begin);
        std::vector<unsigned> filled(slots, 0);
        for (unsigned end = 0; end < slotOfEnd.size(); ++end) {
            const std::size_t slot = slotOfEnd[end];
            if (slot != kNoSlot) m_ends[m_slots[slot].begin + filled[slot]++] = end;
        }
    }

    // The unused piece with an end nearest to point (within tolerance): its index and whether its
    // start (true) or end is that end. -1 when none is near enough. Ties keep the earlier piece,
    // then its start: the order of a scan of all pieces, starts before ends.
    int NearestFreeEnd(const ZrgVector3d& point, bool& atStart) const
    {
        const double tolerance = m_tolerance;
        Best best;
        for (unsigned end : m_apart) Consider(end, point, tolerance, best);
        const double scaled[3] = {point.x / m_cell, point.y / m_cell, point.z / m_cell};
        // A finite point farther out than every end by far more than the tolerance meets none of
        // them; one that is not finite is measured against each (as a scan of all would).
        if (!(std::fabs(scaled[0]) < kFarCells && std::fabs(scaled[1]) < kFarCells && std::fabs(scaled[2]) < kFarCells)) {
            if (!IsFinite(point))
                for (unsigned end : m_ends) Consider(end, point, tolerance, best);
        } else {
            std::int64_t near[3][2];
            for (int axis = 0; axis < 3; ++axis) {
                const double cell = std::floor(scaled[axis]);
                near[axis][0] = static_cast<std::int64_t>(cell);
                near[axis][1] = near[axis][0] + (scaled[axis] - cell < 0.5 ? -1 : 1);
            }
            for (int c = 0; c < 8; ++c) {
                const Slot& slot = m_slots[Probe(CellKey(near[0][c & 1], near[1][(c >> 1) & 1], near[2][(c >> 2) & 1]))];
                if (!slot.used) continue;
                for (unsigned k = slot.begin; k < slot.begin + slot.count; ++k) Consider(m_ends[k], point, tolerance, best);
            }
        }
        if (best.piece < 0) return -1;
        atStart = best.atStart;
        return best.piece;
    }

private:
    // Cells are at least this fraction of the largest coordinate wide (2^-40), so that the ends'
    // cell numbers stay below 2^40; a point beyond kFarCells (2^41) cells lies more than 2^40
    // cells (2^42 tolerances) from every end.
    static constexpr double kSmallestCellRatio = 9.094947017729282e-13;
    static constexpr double kFarCells = 2199023255552.0;
    static constexpr std::size_t kNoSlot = ~std::size_t{0};

    struct Slot {
        std::uint64_t key = 0;
        unsigned begin = 0;
        unsigned count = 0;
        bool used = false;
    };
    struct Best {
        int piece = -1;
        bool atStart = false;
        double distance = std::numeric_limits<double>::infinity();
    };

    std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / m_cell)); }
    static std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z)
    {
        std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return h;
    }
    // The slot of key, or the empty slot where it would go (linear probing; the table is never full).
    std::size_t Probe(std::uint64_t key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        // Fibonacci hashing: the top bits of the product.
        std::size_t k = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
        while (m_slots[k].used && m_slots[k].key != key) k = (k + 1) & mask;
        return k;
    }
    // End 2 x piece is the piece's start, 2 x piece + 1 its end.
    const ZrgVector3d& EndPoint(unsigned end) const
    {
        const Piece& p = m_pieces[end / 2];
        return end % 2 == 0 ? p.start : p.end;
    }
    // Keeps end (2 x piece + 0 for the start, + 1 for the end) when it is free, within tolerance
    // and comes before the best so far in the order (distance, piece, start before end).
    void Consider(unsigned end, const ZrgVector3d& point, double tolerance, Best& best) const
    {
        const int piece = static_cast<int>(end / 2);
        const Piece& p = m_pieces[static_cast<std::size_t>(piece)];
        if (p.used) return;
        const bool atStart = end % 2 == 0;
        const double d = Length(EndPoint(end) - point);
        if (!(d <= tolerance)) return;
        const bool before = d < best.distance || (d == best.distance && (piece < best.piece || (piece == best.piece && atStart)));
        if (best.piece >= 0 && !before) return;
        best = {piece, atStart, d};
    }

    const std::vector<Piece>& m_pieces;
    double m_tolerance;
    double m_cell = 1.0;
    unsigned m_shift = 60;
    std::vector<unsigned> m_ends;
    std::vector<unsigned> m_apart;
    std::vector<Slot> m_slots;
};

}  // namespace

// Greedy walk: each chain grows from its first free piece at its end, then at its start, always by the
// nearest free end within tolerance; pieces are visited in input order. The free ends sit in a grid, so
// a walk costs its length, not the number of pieces.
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
    const EndGrid grid(pieces, tolerance);
    const auto take = [&](int i) { pieces[static_cast<std::size_t>(i)].used = true; };
    for (std::size_t seed = 0; seed < pieces.size(); ++seed) {
        if (pieces[seed].used) continue;
        take(static_cast<int>(seed));
        std::deque<ZrPtr<ZrgCurve>> chain{pieces[seed].curve};
        std::deque<bool> senses{true};
        ZrgVector3d chainStart = pieces[seed].start, chainEnd = pieces[seed].end;
        const bool seedClosed = Length(chainEnd - chainStart) <= tolerance;
        bool atStart = false;
        for (int next; !seedClosed && (next = grid.NearestFreeEnd(chainEnd, atStart)) >= 0;) {
            take(next);
            chain.push_back(pieces[static_cast<std::size_t>(next)].curve);
            senses.push_back(atStart);
            chainEnd = atStart ? pieces[static_cast<std::size_t>(next)].end : pieces[static_cast<std::size_t>(next)].start;
            if (Length(chainEnd - chainStart) <= tolerance) break;
        }
        for (int next; Length(chainEnd - chainStart) > tolerance && (next = grid.NearestFreeEnd(chainStart, atStart)) >= 0;) {
            take(next);
            // A piece that meets the chain's start with its end runs forward before it.
            chain.push_front(pieces[static_cast<std::size_t>(next)].curve);
            senses.push_front(!atStart);
            chainStart = atStart ? pieces[static_cast<std::size_t>(next)].end : pieces[static_cast<std::size_t>(next)].start;
        }
        ZrSArray<ZrPtr<ZrgCurve>> members;
        ZrTArray<bool> directions;
        members.SetCapacity(static_cast<unsigned>(chain.size()));
        directions.SetCapacity(static_cast<unsigned>(senses.size()));
        for (const ZrPtr<ZrgCurve>& c : chain) members.Add(c);
        for (const bool sense : senses) directions.Add(sense);
        ZrgCompositeCurve* composite = nullptr;
        if (ZrgCompositeCurve::Create(members, Length(chainEnd - chainStart) <= tolerance, directions, 3, composite) != 0) return -1;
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
