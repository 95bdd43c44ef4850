// Vertex pairs: ordering, sorting, the two reductions and the joining of chains.
#include "hlr/vertex_pairs.h"

#include <algorithm>


void MakeOrderedIndexPair(ZrHLRIndexPair& pair, int a, int b)
{
    pair.first = std::min(a, b);
    pair.second = std::max(a, b);
}

void SortIndexPairs(ZrTArray<ZrHLRIndexPair>& pairs)
{
    // The order of ZrCollisionBrepBoxes::CompareBoxIntersect (first, then second, as signed ints),
    // inlined: these sorts run over every side of every face.
    std::sort(pairs.begin(), pairs.end(),
              [](const ZrHLRIndexPair& a, const ZrHLRIndexPair& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; });
}

void KeepPairsOccurringOnce(ZrTArray<ZrHLRIndexPair>& pairs)
{
    const unsigned n = pairs.GetSize();
    if (n < 2) return;
    const ZrHLRIndexPair* p = pairs.GetData();
    ZrTArray<ZrHLRIndexPair> kept;
    for (unsigned i = 0; i + 1 < n; ++i) {
        if (!(p[i] == p[i + 1])) {
            kept.Add(p[i]);
            continue;
        }
        while (i + 1 < n && p[i] == p[i + 1]) ++i;  // to the last pair of the run
    }
    if (!(p[n - 1] == p[n - 2])) kept.Add(p[n - 1]);
    pairs = kept;
}

void KeepPairsOccurringTwice(ZrTArray<ZrHLRIndexPair>& pairs)
{
    const unsigned n = pairs.GetSize();
    if (n < 2) return;
    const ZrHLRIndexPair* p = pairs.GetData();
    ZrTArray<ZrHLRIndexPair> kept;
    for (unsigned i = 0; i + 1 < n; ++i) {
        if (!(p[i] == p[i + 1])) continue;
        kept.Add(p[i]);
        while (i + 1 < n && p[i] == p[i + 1]) ++i;  // to the last pair of the run
    }
    pairs = kept;
}

namespace {

// a takes b's indices after its own end (a's end vertex is b's first index).
void AppendChain(ZrHLRVertexChain& a, const ZrHLRVertexChain& b)
{
    a.indices.pop_back();
    a.indices.insert(a.indices.end(), b.indices.begin(), b.indices.end());
}

}  // namespace

void JoinVertexChains(const ZrTArray<ZrHLRIndexPair>& pairs, std::vector<ZrHLRVertexChain>& chains)
{
    chains.clear();
    chains.reserve(pairs.GetSize());
    for (const ZrHLRIndexPair& p : pairs) chains.push_back({{p.first, p.second}, p.first, p.second});
    // Pass after pass, each chain meets every later chain; the first rule that holds joins them.
    bool joined = true;
    while (joined && chains.size() > 1) {
        joined = false;
        for (std::size_t i = 0; i + 1 < chains.size(); ++i) {
            for (std::size_t j = i + 1; j < chains.size();) {
                ZrHLRVertexChain& a = chains[i];
                ZrHLRVertexChain& b = chains[j];
                if (a.end == b.start) {
                    AppendChain(a, b);
                    a.end = b.end;
                } else if (a.end == b.end) {
                    const int bStart = b.start;
                    std::reverse(b.indices.begin(), b.indices.end());
                    AppendChain(a, b);
                    a.end = bStart;
                } else if (a.start == b.end) {
                    // b takes a; the pass goes on with the chain that moves into a's place.
                    AppendChain(b, a);
                    b.end = a.end;
                    chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(i));
                    j = i + 1;
                    joined = true;
                    continue;
                } else if (a.start == b.start) {
                    const int aEnd = a.end;
                    std::reverse(a.indices.begin(), a.indices.end());
                    AppendChain(a, b);
                    a.start = aEnd;
                    a.end = b.end;
                } else {
                    ++j;
                    continue;
                }
                chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(j));  // b, joined into a
                joined = true;
            }
        }
    }
}
