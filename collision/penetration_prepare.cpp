// Fresh tessellations of exact solids for the penetration path.
#include "collision/penetration_path.h"
#include "collision/penetration_search.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/face.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/kinds.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/collision.h"

namespace {

// The angle of fresh tessellations (degrees).
constexpr double kFreshAngleDegrees = 40.0;

ZrBrepData* BrepDataOf(const ZrRepresentationItem* item)
{
    return DynamicCast<ZrBrepData>(const_cast<ZrMemoryManageableObject*>(GetSingleBrepData(item)), kZrKindBrepData);
}

// D/200 of the parameters a calculated stored tessellation was made with; 0.0 for any other.
int KnownChord(const ZrAnyTessDataPointer* pointer, double& chord)
{
    chord = 0.0;
    ZrAnyTessData* stored = pointer ? pointer->GetAnyTessData() : nullptr;
    ZrCalcArrayOfSolidFaceTessData* calculated = DynamicCast<ZrCalcArrayOfSolidFaceTessData>(stored, kZrKindCalcArrayOfSolidFaceTessData);
    if (!calculated) return 0;
    double fine = 0.0, medium = 0.0, own = 0.0;
    return ModelSizeTolerances(calculated->GetGraphicParameters(), fine, chord, medium, own);
}

// Tessellates data with parameters into out (one entry per face) and ties each entry to its face.
int Tessellate(ZrBrepData& data, ZrGraphicParameters& parameters, ZrPtr<ZrArrayOfTessData>& out)
{
    if (data.Tessellate(parameters) != 0) return -1;
    out = parameters.GetTessellations();
    ZrSArray<ZrPtr<ZrFace>> faces;
    const ZrPtr<ZrFaceHolder> holder = data.GetFaceHolder();
    if (!out || !holder || holder->GetFaces(faces, nullptr) != 0 || faces.GetSize() != out->GetSize()) return -1;
    for (unsigned i = 0; i < faces.GetSize(); ++i)
        if (ZrAnyTessData* face = (*out)[static_cast<int>(i)]) ZrTessellate(face, faces[static_cast<int>(i)], static_cast<int>(i), 0, 0, 0, 0);
    return 0;
}

}  // namespace

int PrepareSolidTessellations(const ZrRepresentationItem* item1, const ZrRepresentationItem* item2, const ZrAnyTessDataPointer* pointer1,
                              const ZrAnyTessDataPointer* pointer2, const double& chordHeight, const double&, const double&,
                              ZrPtr<ZrArrayOfTessData>& tessellation1, ZrPtr<ZrArrayOfTessData>& tessellation2, bool& refreshed1,
                              bool& refreshed2)
{
    refreshed1 = refreshed2 = false;
    ZrBrepData* data[2] = {BrepDataOf(item1), BrepDataOf(item2)};
    if (!data[0] || !data[1]) return 0;
    bool* refreshed[2] = {&refreshed1, &refreshed2};
    ZrPtr<ZrArrayOfTessData>* tessellations[2] = {&tessellation1, &tessellation2};
    const ZrAnyTessDataPointer* pointers[2] = {pointer1, pointer2};
    for (int k = 0; k < 2; ++k) {
        *refreshed[k] = !data[k]->HasCurrentTessellation();
        *tessellations[k] = nullptr;
    }
    if (!refreshed1 && !refreshed2) return 0;

    double known[2] = {0.0, 0.0};
    for (int k = 0; k < 2; ++k)
        if (*refreshed[k] && KnownChord(pointers[k], known[k]) != 0) return -1;
    const double chord = FreshChordHeight(chordHeight, known[0], known[1]);
    for (int k = 0; k < 2; ++k) {
        if (!*refreshed[k]) continue;
        ZrGraphicParameters parameters;
        parameters.SetChordHeight(chord);
        parameters.SetAngleDegrees(kFreshAngleDegrees);
        if (Tessellate(*data[k], parameters, *tessellations[k]) != 0) {
            tessellation1 = nullptr;
            tessellation2 = nullptr;
            return -1;
        }
    }
    return 0;
}
