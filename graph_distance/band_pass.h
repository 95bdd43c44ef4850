#pragma once
// One pass of a band search: the triangles of one stock's merged poly-brep classified against
// another's, face by face, through two box sweeps (the own face against the other faces, then the
// triangles of the faces that meet), with the own boxes grown by the band maximum.
#include "graph_distance/triangle_stock.h"
#include "zrmivo/band_parameters.h"

// The own triangles of each band, pieces included.
struct ZrBandLists {
    ZrTArray<unsigned> band1;
    ZrTArray<unsigned> band2;
    ZrTArray<unsigned> band3;
    bool Coloured() const { return band1.GetSize() > 0 || band2.GetSize() > 0; }
};

// Classifies ownData (own's merged triangles, subdivided in place) against otherData (whose
// triangles are other's sub-boxes) with search's tolerance and epsilon and band's limits and
// step; states := the band state of every point of ownData's pool. A progress step per own face.
// false when pollInterruption and the host asked to stop before a face (lists as far as made).
bool ClassifyBandSide(const ZrGraphDistParam& search, const ZrGDBandParam& band, const ZrTriStock& own, ZrPolyBrepData& ownData,
                      const ZrTriStock& other, const ZrPolyBrepData& otherData, bool pollInterruption, ZrSArray<int>& states,
                      ZrBandLists& lists);
