#pragma once
// What a band search hands out for a classified side: display styles per band on its poly-brep
// (BuildBandSource, with MakeRuns) and the stored tessellation of the coloured side with optional
// per-vertex colours (BuildBandColours).
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/source.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/band_parameters.h"

// The style index of a band: the kernel's style of colour with the attribute byte (width 1.0).
std::uint16_t BandStyle(const ZrRgbColor& colour, std::uint8_t attributeByte);

// The sorted list (sorted in place) as runs of consecutive values, each appended to ranges as
// (first, last, style). Returns 0.
int MakeRuns(ZrSArray<ZrPolyBrepStyledRange>& ranges, ZrTArray<unsigned>& list, std::uint16_t style);

// source := null, then by the band lists of polyBrep's triangles: a side in one band gets a new
// source (owned by the caller) with that band's style (none for band 3); a side in several bands
// gets styled ranges for its band-1 and band-2 triangles (ascending by first triangle), band 3
// keeping the poly-brep's own display. The lists are sorted in place.
void BuildBandSource(ZrTArray<unsigned>& band1, ZrTArray<unsigned>& band2, ZrTArray<unsigned>& band3, const ZrGDBandParam& parameters,
                     ZrPtr<ZrPolyBrepData>& polyBrep, ZrSource*& source);

// raw := a new stored tessellation (owned by the caller) of polyBrep; with option byte 3 set, its
// colour bytes: a leading 0, then red, green, blue per delivered vertex by the vertex's band state
// (0 grey 127, bands 1 to 3 their colours). Returns 0.
int BuildBandColours(ZrPtr<ZrPolyBrepData>& polyBrep, ZrStoredSRawTessData*& raw, const ZrGDBandParam& parameters, const ZrSArray<int>& states);
