#include "graph_distance/band_output.h"

#include <cstdlib>
#include <memory>

#include "zrkernel/kernel_globals.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/distance_arrays.h"

namespace {

// The grey of a vertex that no classified triangle reached.
constexpr float kUnclassifiedGrey = 0.5f;

// A colour component on the scale 0 to 1 as a byte: c × 255 in single precision, truncated toward
// zero, its low 8 bits kept. A value outside the int range, or NaN, gives 0.
std::uint8_t ColourByte(float component)
{
    const float scaled = component * 255.0f;
    constexpr float kIntRange = 2147483648.0f;
    if (!(scaled > -kIntRange && scaled < kIntRange)) return 0;
    return static_cast<std::uint8_t>(static_cast<int>(scaled));
}

void AppendColour(ZrTArray<std::uint8_t>& bytes, float red, float green, float blue)
{
    bytes.Add(ColourByte(red));
    bytes.Add(ColourByte(green));
    bytes.Add(ColourByte(blue));
}

}  // namespace

std::uint16_t BandStyle(const ZrRgbColor& colour, std::uint8_t attributeByte)
{
    ZrKernelGlobals& globals = ZrKernelGlobals::Instance();
    const ZrStyle style(globals.GetColorTable().GetIndex(colour), 0, ZrStyle::MakeAttributeIndex(1.0, attributeByte, 1));
    return globals.GetStyleTable().GetIndex(style, 0);
}

int MakeRuns(ZrSArray<ZrPolyBrepStyledRange>& ranges, ZrTArray<unsigned>& list, std::uint16_t style)
{
    if (list.GetSize() == 0) return 0;
    std::qsort(list.GetData(), list.GetSize(), sizeof(unsigned), CompareUInt);
    ZrPolyBrepStyledRange run;
    run.first = run.last = static_cast<int>(list[0]);
    run.style = style;
    for (unsigned i = 1; i < list.GetSize(); ++i) {
        const int value = static_cast<int>(list[static_cast<int>(i)]);
        if (value == run.last + 1) {
            run.last = value;
            continue;
        }
        ranges.Add(run);
        run.first = run.last = value;
    }
    ranges.Add(run);
    return 0;
}

void BuildBandSource(ZrTArray<unsigned>& band1, ZrTArray<unsigned>& band2, ZrTArray<unsigned>& band3, const ZrGDBandParam& parameters,
                     ZrPtr<ZrPolyBrepData>& polyBrep, ZrSource*& source)
{
    source = nullptr;
    const int filled = (band1.GetSize() > 0) + (band2.GetSize() > 0) + (band3.GetSize() > 0);
    if (filled == 0) return;
    if (filled == 1) {
        // The whole side in one band: one style for all of it.
        std::uint16_t style = 0xFFFF;
        if (band1.GetSize() > 0) style = BandStyle(parameters.GetColour(1), parameters.GetOptionByte(0));
        if (band2.GetSize() > 0) style = BandStyle(parameters.GetColour(2), parameters.GetOptionByte(1));
        source = new ZrSource(style);
        return;
    }
    if (!polyBrep) ThrowStrongAssertFailed();
    ZrSArray<ZrPolyBrepStyledRange>& ranges = polyBrep->GetStyledRanges();
    MakeRuns(ranges, band1, BandStyle(parameters.GetColour(1), parameters.GetOptionByte(0)));
    MakeRuns(ranges, band2, BandStyle(parameters.GetColour(2), parameters.GetOptionByte(1)));
    // Band 3 keeps the poly-brep's own display; the runs of both bands in triangle order.
    std::qsort(ranges.GetData(), ranges.GetSize(), sizeof(ZrPolyBrepStyledRange), CompareInt);
}

int BuildBandColours(ZrPtr<ZrPolyBrepData>& polyBrep, ZrStoredSRawTessData*& raw, const ZrGDBandParam& parameters, const ZrSArray<int>& states)
{
    if (!polyBrep) ThrowStrongAssertFailed();
    auto tessellation = std::make_unique<ZrStoredSRawTessData>();
    tessellation->SetFromPolyBrepData(0xFFFF, polyBrep, 0);
    if (parameters.GetOptionByte(3) != 0) {
        ZrTArray<std::uint8_t>& bytes = tessellation->GetColourBytes();
        bytes.Add(0);
        ZrAnyIteratorPoint points(tessellation->GetRawRecord(), tessellation.get());
        const int* offset = nullptr;
        while (points.NextPoint(offset) == 0) {
            const int state = states[*offset / 3];
            if (state == 0) {
                AppendColour(bytes, kUnclassifiedGrey, kUnclassifiedGrey, kUnclassifiedGrey);
            } else if (state >= 1 && state <= 3) {
                const ZrRgbColor& colour = parameters.GetColour(state);
                AppendColour(bytes, colour.red, colour.green, colour.blue);
            }
        }
        tessellation->Update();
    }
    raw = tessellation.release();
    return 0;
}
