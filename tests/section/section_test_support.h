#pragma once
// What the section tests share: a section that opens its protected tessellation path, the length
// of a segment list, and poly-brep data built from polygons.
#include <vector>

#include "curve_measures.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/section.h"
#include "zrtolm/curve_compound.h"

// A section whose tessellation path and lists a test can reach.
class SectionProbe : public ZrSection {
public:
    using ZrSection::BuildZrCurves;
    using ZrSection::BuildZrCurves2;
    using ZrSection::Cut;
    using ZrSection::curves;
    using ZrSection::elements;
    using ZrSection::facesToCut;
    using ZrSection::segments;
};

inline double SegmentsLength(const ZrSArray<ZrPtr<ZrgCurve>>& segments)
{
    double sum = 0.0;
    for (const ZrPtr<ZrgCurve>& s : segments) sum += CurveLength(*s);
    return sum;
}

// Poly-brep data with one polygonal face per entry of faces (each a list of loops of points in
// z = 0 given as (x, y)), in the form with normals (ZrPolyFace) or without (ZrPolyFaceNoNormal).
using TestLoop = std::vector<std::pair<double, double>>;
inline ZrPtr<ZrPolyBrepData> MakePolygonData(const std::vector<std::vector<TestLoop>>& faces, bool withNormals)
{
    ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    ZrPtr<ZrPolyBrepData> data(new ZrPolyBrepData(pool));
    for (const std::vector<TestLoop>& loops : faces) {
        ZrPolyFace face;
        ZrPolyFaceNoNormal faceNoNormal;
        for (const TestLoop& loop : loops) {
            ZrSArray<ZrIndexPair> pairs;
            ZrTArray<int> offsets;
            for (const auto& [x, y] : loop) {
                const int offset = pool->AddPoint(static_cast<float>(x), static_cast<float>(y), 0.0f);
                pairs.Add({offset, -1});
                offsets.Add(offset);
            }
            face.loops.Add(pairs);
            faceNoNormal.loops.Add(offsets);
        }
        if (withNormals)
            data->GetPolyFaces().Add(face);
        else
            data->GetPolyFacesNoNormal().Add(faceNoNormal);
    }
    return data;
}
