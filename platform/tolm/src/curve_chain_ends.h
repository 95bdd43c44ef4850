#pragma once
// The ends of the pieces that ZrgChainCurves joins, and the search for the free end nearest to a
// chain's end. The ends lie cell by cell in one array, small blocks of cells in Morton order, each
// end with its point, its piece and its partner: a walk along a chain reads the array mostly near
// where it last read, and a search reads one run of it plus, rarely, a neighbouring cell's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "zrtolm/vector3d.h"

class ZrgChainEnds {
public:
    // points holds two ends a piece: the start of piece i at 2i, its end at 2i + 1.
    ZrgChainEnds(const std::vector<ZrgVector3d>& points, double tolerance);

    // The table index of end 2i (start of piece i) or 2i + 1 (its end).
    unsigned IndexOf(unsigned pieceEnd) const { return m_indexOf[pieceEnd]; }
    const ZrgVector3d& Point(unsigned end) const { return m_ends[end].point; }
    unsigned Piece(unsigned end) const { return m_ends[end].piece; }
    bool IsStart(unsigned end) const { return m_ends[end].atStart; }
    // The other end of the same piece.
    unsigned Partner(unsigned end) const { return m_ends[end].partner; }
    bool IsFree(unsigned piece) const { return !m_pieceTaken[piece]; }
    // Takes the piece of end into a chain: neither of its ends is found again.
    void Take(unsigned end);

    // The free end nearest to end `from`'s point within the tolerance, or -1. Ties keep the earlier
    // piece, then its start: the order of a scan of all pieces, starts before ends.
    int NearestFreeEnd(unsigned from) const;

private:
    // A cell's numbers along x, y and z.
    using Cell = std::array<std::int64_t, 3>;
    struct End {
        ZrgVector3d point;
        unsigned piece;
        unsigned partner;
        // The run of m_ends that holds this end's cell (all ends not finite, for those).
        unsigned runBegin;
        unsigned runEnd;
        bool atStart;
        bool taken = false;
    };
    // A run of the table, found by the 32 bits of its cell's hash that it keeps (never 0).
    struct Slot {
        std::uint32_t tag = 0;  // 0: an empty slot
        unsigned begin = 0;
    };
    struct Best {
        int end = -1;
        double distance = 0.0;
    };

    void Build(const std::vector<ZrgVector3d>& points, const Cell& low, const Cell& high);
    Cell CellOf(const ZrgVector3d& point) const;
    std::size_t FirstSlot(std::uint32_t tag) const;
    void ConsiderRun(unsigned begin, unsigned end, const ZrgVector3d& point, Best& best) const;

    double m_tolerance;
    double m_cellsPerLength = 1.0;  // the inverse of the cells' width
    // How near to a cell's face, in cells, a point must lie for its search to look across it.
    double m_reach = 0.0;
    // Ends with a coordinate that is not finite lie after all cells, from m_apart on; every search
    // looks at them, and a search from one of them looks at every end.
    unsigned m_apart = 0;
    std::vector<End> m_ends;
    std::vector<unsigned> m_indexOf;
    std::vector<char> m_pieceTaken;
    // Open addressing by tag with linear probing, never full: all runs of one tag lie in the probe
    // sequence that starts at the tag's first slot.
    std::vector<Slot> m_slots;
    unsigned m_slotShift = 28;
};
