// ZrGDMeasureCache: placed faces, pair results and box trees kept between searches.
#include "graph_distance/measure_cache.h"

const ZrGDPlacedFace* ZrGDMeasureCache::FindFace(const FaceKey& key) const
{
    const auto found = m_faces.find(key);
    return found == m_faces.end() ? nullptr : &found->second;
}

const ZrGDPlacedFace& ZrGDMeasureCache::StoreFace(const FaceKey& key, ZrGDPlacedFace&& face) { return m_faces.emplace(key, std::move(face)).first->second; }

const ZrGDPairResult* ZrGDMeasureCache::FindPair(const FaceKey& a, const FaceKey& b) const
{
    const auto found = m_pairs.find(PairKey{a, b});
    return found == m_pairs.end() ? nullptr : &found->second;
}

void ZrGDMeasureCache::StorePair(const FaceKey& a, const FaceKey& b, const ZrGDPairResult& result) { m_pairs[PairKey{a, b}] = result; }

const ZrBoxHierarchy* ZrGDMeasureCache::BoxTree(const ZrSArray<ZrgBoundingBox>& boxes)
{
    auto& tree = m_boxTrees[&boxes];
    if (!tree) {
        tree = std::make_unique<ZrBoxHierarchy>(boxes, nullptr);
        for (const ZrgBoundingBox& box : boxes)
            if (!box.IsValid()) tree->Clear();
    }
    return tree->IsEmpty() ? nullptr : tree.get();
}

ZrGDPlacedSide* ZrGDMeasureCache::PreparedSide(const ZrMultiTessPointer* pointer, const ZrMatrix* matrix)
{
    for (const PreparedSideEntry& entry : m_preparedSides)
        if (entry.pointer == pointer && entry.matrix == matrix) return entry.side.get();
    return nullptr;
}

ZrGDPlacedSide& ZrGDMeasureCache::AddPreparedSide(const ZrMultiTessPointer* pointer, const ZrMatrix* matrix, const ZrGDPreparedFaces& prepared,
                                                  double epsilon)
{
    if (ZrGDPlacedSide* known = PreparedSide(pointer, matrix)) return *known;
    m_preparedSides.push_back({pointer, matrix, std::make_unique<ZrGDPlacedSide>(prepared, matrix, epsilon)});
    return *m_preparedSides.back().side;
}
