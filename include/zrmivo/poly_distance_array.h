#pragma once
// ZrArrayOfDistancesPoly: the distance array of the poly-brep distances (type 1): the number of
// minima wanted and its entries. No search fills one.
#include "zrmivo/distance_arrays.h"
#include "zrmivo/export.h"

class ZRMIVO_API ZrArrayOfDistancesPoly : public ZrDistanceArray {
public:
    explicit ZrArrayOfDistancesPoly(int numberOfMinima = 1) : m_numberOfMinima(numberOfMinima) {}

    int Type() const override { return 1; }
    int GetNumberOfDistances() const override { return static_cast<int>(m_entries.GetSize()); }
    int GetNumberOfMinima() const { return m_numberOfMinima; }
    ZrSArray<sDISTANCE>& GetEntries() { return m_entries; }
    const ZrSArray<sDISTANCE>& GetEntries() const { return m_entries; }

private:
    std::int32_t m_numberOfMinima;
    ZrSArray<sDISTANCE> m_entries;
};
