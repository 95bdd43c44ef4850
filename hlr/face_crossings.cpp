// ZrHLRFace::SplitAgainst: the crossings of a face's curves with those of another face or with a
// wire. Each curve lying behind at a crossing is split there, and its new pieces that the other
// face hides are marked hidden; the rest is left to the grid. A wire hides nothing, so it cuts no
// face curve.
#include <vector>

#include "hlr/crossings.h"
#include "hlr/hlr_face.h"

int ZrHLRFace::SplitAgainst(ZrHLRElement* other)
{
    if (!other) return 0;
    if (auto* face = DynamicCast<ZrHLRFace>(other, kZrHLRTypeFace)) return SplitAgainstFace(face);
    if (auto* wire = DynamicCast<ZrHLRFreeCurve>(other, kZrHLRTypeFreeCurve)) return SplitAgainstFreeCurve(wire);
    return 0;
}

int ZrHLRFace::SplitAgainstFace(ZrHLRFace* other)
{
    if (!other) return -1;
    if (CompareBoxDepth(m_box, other->m_box) == 0) return 0;
    ZrTArray<ZrHLRCurve*> curvesA, curvesB;
    GetCurves(curvesA);
    other->GetCurves(curvesB);
    std::vector<ZrTArray<double>> parametersA(curvesA.GetSize()), parametersB(curvesB.GetSize());
    for (unsigned i = 0; i < curvesA.GetSize(); ++i)
        for (unsigned j = 0; j < curvesB.GetSize(); ++j) {
            // A curve of both faces (their common edge, or the silhouette of a split face) meets
            // itself nowhere.
            if (curvesA.GetData()[i] == curvesB.GetData()[j]) continue;
            const int result = FindCurveCrossings(*curvesA.GetData()[i], parametersA[i], *curvesB.GetData()[j], parametersB[j]);
            if (result != 0) return result;
        }
    for (unsigned i = 0; i < curvesA.GetSize(); ++i) {
        if (parametersA[i].GetSize() == 0) continue;
        const int result = curvesA.GetData()[i]->SplitAndClassifyAgainstFace(parametersA[i], GetTessellation(), GetMatrix(), other);
        if (result != 0) return result;
    }
    for (unsigned j = 0; j < curvesB.GetSize(); ++j) {
        if (parametersB[j].GetSize() == 0) continue;
        const int result = curvesB.GetData()[j]->SplitAndClassifyAgainstFace(parametersB[j], other->GetTessellation(), other->GetMatrix(), this);
        if (result != 0) return result;
    }
    return 0;
}

int ZrHLRFace::SplitAgainstFreeCurve(ZrHLRFreeCurve* wire)
{
    if (!wire) return -1;
    ZrTArray<ZrHLRCurve*> curves;
    GetCurves(curves);
    // What the face's curves would receive is dropped: a wire hides nothing.
    ZrTArray<double> dropped, wireParameters;
    for (ZrHLRCurve* curve : curves) {
        dropped.SetSize(0);
        if (FindCurveCrossings(*curve, dropped, *wire, wireParameters) != 0) return 0;
    }
    if (wireParameters.GetSize() > 0) wire->SplitAndClassifyAgainstFace(wireParameters, GetTessellation(), GetMatrix(), this);
    return 0;
}
