// The face-pair test: the two faces' box hierarchies (prepared once in their tessellations' own
// frames) are walked against each other under the placements, and only the triangle pairs of leaves
// that may lie close enough are examined, each by the rule of the pair loops: both grown triangle
// boxes (in float after placement) meet the common box and each other, then the pair is classified
// (exact mode) or taken as crossing (box mode).
//
// Why the walk loses nothing: a pair that crosses or touches lies within twice the tolerance (the
// classification finds nothing farther), and a pair whose grown boxes meet lies within twice the
// tolerance on every world axis; hierarchy nodes are separated only when farther apart than that
// plus a bound on the float rounding of the placed vertices. The pairs that reach the rule are
// therefore a superset of those that can give anything, and the answers are the loops' answers:
// crossing or not, contact, and (sorted into loop order) the same segments in the same order.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "collision/box_pair_separation.h"
#include "collision/prepared_tessellation.h"
#include "collision/triangle_pair.h"
#include "zrkernel/matrix.h"
#include "zrkernel/tess_data_pointer.h"

namespace {

using Prepared = ZrPreparedTessellation;

bool ValidBoxesOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return a.IsValid() && b.IsValid() && BoxesOverlap(a, b); }

using Side = ZrPreparedFace;

// The vertex placed by matrix and rounded to single precision, as the triangle boxes are computed.
ZrgVector3d BoxCorner(const float* vertex, const ZrMatrix* matrix)
{
    if (!matrix) return ZrgVector3d(vertex[0], vertex[1], vertex[2]);
    const double p[3] = {vertex[0], vertex[1], vertex[2]};
    double placed[3];
    matrix->TransformPoint(p, placed);
    return ZrgVector3d(static_cast<float>(placed[0]), static_cast<float>(placed[1]), static_cast<float>(placed[2]));
}

// The box of the triangle's placed float vertices (as ZrgBoundingBox::AddPoint grows it), grown.
ZrgBoundingBox GrownTriangleBox(const float* const vertices[3], const ZrMatrix* matrix, const ZrgVector3d& growth)
{
    ZrgBoundingBox box;
    for (int v = 0; v < 3; ++v) box.AddPoint(BoxCorner(vertices[v], matrix));
    box.min = box.min - growth;
    box.max = box.max + growth;
    return box;
}

// A triangle of a leaf with its vertices and its grown box, when that box meets the common box.
struct Candidate {
    int number;
    const float* vertices[3];
    ZrgBoundingBox box;
};

class FacePairWalk {
public:
    FacePairWalk(const Side& side1, const Side& side2, const ZrgBoundingBox& common, double tolerance, ZrIntersectionSegments* segments,
                 bool exactMode)
        : m_side1(side1),
          m_side2(side2),
          m_common(common),
          m_tolerance(tolerance),
          m_segments(segments),
          m_exactMode(exactMode),
          m_separation(side1.matrix, side2.matrix, exactMode),
          m_margin(2.0 * tolerance + PlacedRoundingMargin(side1.prepared->PlacedFaceBox(side1.face, side1.matrix),
                                                          side2.prepared->PlacedFaceBox(side2.face, side2.matrix)))
    {
    }

    // Whether the faces cross; contactSeen is set when touching pairs were classified.
    bool Run(bool& contactSeen)
    {
        const int root1 = m_side1.prepared->GetFace(m_side1.face).root, root2 = m_side2.prepared->GetFace(m_side2.face).root;
        if (root1 < 0 || root2 < 0) return false;
        // Pairs are tested when they are made, so that both children of an opened node are tested
        // against the other node placed once; only pairs that are not separated wait.
        if (m_separation.Separated(m_side1.prepared->GetNode(root1), m_side2.prepared->GetNode(root2), m_margin)) return false;
        std::vector<std::pair<int, int>> pending{{root1, root2}};
        while (!pending.empty()) {
            const auto [n1, n2] = pending.back();
            pending.pop_back();
            const Prepared::Node& node1 = m_side1.prepared->GetNode(n1);
            const Prepared::Node& node2 = m_side2.prepared->GetNode(n2);
            const bool leaf1 = node1.children < 0, leaf2 = node2.children < 0;
            if (leaf1 && leaf2) {
                if (LeafPair(n1, n2, contactSeen) && !m_segments) return true;
                continue;
            }
            // The larger node is opened; its first child is walked first.
            const bool openFirst = !leaf1 && (leaf2 || node1.count >= node2.count);
            const ZrBoxPairSeparation::Fixed kept = m_separation.Fix(openFirst ? node2 : node1, !openFirst);
            const int children = openFirst ? node1.children : node2.children;
            const Prepared& opened = openFirst ? *m_side1.prepared : *m_side2.prepared;
            for (const int child : {children + 1, children})
                if (!m_separation.Separated(kept, opened.GetNode(child), m_margin))
                    pending.emplace_back(openFirst ? child : n1, openFirst ? n2 : child);
        }
        if (!m_segments || m_crossings.empty()) return false;
        // The loops meet face 1's triangles in ascending order, each against face 2's in ascending order.
        std::sort(m_crossings.begin(), m_crossings.end(), [](const Crossing& a, const Crossing& b) {
            return a.number1 != b.number1 ? a.number1 < b.number1 : a.number2 < b.number2;
        });
        for (const Crossing& crossing : m_crossings) m_segments->Add(crossing.segment);
        return true;
    }

private:
    struct Crossing {
        int number1, number2;
        ZrIntersectionSegment segment;
    };

    // The leaf's triangles whose grown boxes meet the common box.
    int Candidates(const Side& side, const Prepared::Node& leaf, Candidate out[]) const
    {
        const ZrgVector3d growth(m_tolerance, m_tolerance, m_tolerance);
        int count = 0;
        for (int k = 0; k < leaf.count; ++k) {
            const Prepared::Triangle& triangle = side.prepared->TriangleAt(leaf.first + k);
            Candidate& c = out[count];
            c.number = triangle.number;
            for (int v = 0; v < 3; ++v) c.vertices[v] = side.coordinates + triangle.offsets[v];
            c.box = GrownTriangleBox(c.vertices, side.matrix, growth);
            if (ValidBoxesOverlap(c.box, m_common)) ++count;
        }
        return count;
    }

    // The leaf's candidates, kept from the last call with the same leaf: the walk opens the larger
    // node, so runs of leaf pairs share one leaf.
    struct LeafCandidates {
        int node = -1;
        int count = 0;
        Candidate items[Prepared::kLeafSize];
    };
    const LeafCandidates& CandidatesOf(const Side& side, int node, LeafCandidates& kept) const
    {
        if (kept.node != node) {
            kept.node = node;
            kept.count = Candidates(side, side.prepared->GetNode(node), kept.items);
        }
        return kept;
    }

    // Examines the leaves' pairs; true when one crosses.
    bool LeafPair(int leaf1, int leaf2, bool& contactSeen)
    {
        const LeafCandidates& first = CandidatesOf(m_side1, leaf1, m_leaf1);
        if (first.count == 0) return false;
        const LeafCandidates& second = CandidatesOf(m_side2, leaf2, m_leaf2);
        bool crossing = false;
        for (int i = 0; i < first.count; ++i)
            for (int j = 0; j < second.count; ++j) {
                const Candidate &a = first.items[i], &b = second.items[j];
                if (!ValidBoxesOverlap(a.box, b.box)) continue;
                // Box mode: tolerance-grown triangle boxes that meet make a crossing.
                if (!m_exactMode) return true;
                Crossing found{a.number, b.number, {}};
                bool pairContact = false;
                if (ClassifyTrianglePairContact(a.vertices, b.vertices, m_tolerance, m_side1.matrix, m_side2.matrix, found.segment.start,
                                                found.segment.end, &pairContact)) {
                    if (!m_segments) return true;
                    m_crossings.push_back(found);
                    crossing = true;
                } else if (pairContact) {
                    contactSeen = true;
                }
            }
        return crossing;
    }

    const Side& m_side1;
    const Side& m_side2;
    const ZrgBoundingBox m_common;
    const double m_tolerance;
    ZrIntersectionSegments* m_segments;
    const bool m_exactMode;
    const ZrBoxPairSeparation m_separation;
    // Twice the tolerance and the float rounding of placed vertices (a length).
    const double m_margin;
    std::vector<Crossing> m_crossings;
    LeafCandidates m_leaf1, m_leaf2;
};

}  // namespace

bool ComputePreparedFacePairPenetration(const ZrPreparedFace& face1, const ZrPreparedFace& face2, const ZrgBoundingBox& common,
                                        double tolerance, ZrIntersectionSegments* segments, bool* contact, bool exactMode)
{
    if (contact) *contact = false;
    bool contactSeen = false;
    const bool crossing = FacePairWalk(face1, face2, common, tolerance, exactMode ? segments : nullptr, exactMode).Run(contactSeen);
    if (contact) *contact = contactSeen;
    return crossing;
}

bool ComputeFacePairPenetration(const ZrAnyTessDataPointer* tessellation1, const ZrAnyTessDataPointer* tessellation2,
                                const ZrAnySolidFaceTessData& face1, const ZrAnySolidFaceTessData& face2, ZrgBoundingBox common,
                                const ZrMatrix* matrix1, const ZrMatrix* matrix2, double tolerance, ZrIntersectionSegments* segments,
                                bool* contact, bool exactMode)
{
    std::optional<Prepared> scratch1, scratch2;
    const auto take = [](const ZrAnyTessDataPointer* pointer, const ZrAnySolidFaceTessData& face, const ZrMatrix* matrix,
                         std::optional<Prepared>& scratch) {
        const ZrAnyTessData* tessellation = pointer ? pointer->GetAnyTessData() : nullptr;
        ZrPreparedFace side;
        side.prepared = Prepared::OfRecord(tessellation, face, side.face, scratch);
        side.coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
        side.matrix = matrix;
        return side;
    };
    return ComputePreparedFacePairPenetration(take(tessellation1, face1, matrix1, scratch1), take(tessellation2, face2, matrix2, scratch2),
                                              common, tolerance, segments, contact, exactMode);
}
