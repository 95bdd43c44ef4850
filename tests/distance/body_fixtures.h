#pragma once
// Bodies of the exact-distance tests: B-rep items with the kernel's tessellation array and a
// pointer to their data's whole tessellation, poly-brep items, and a host that records progress.
#include "brep_fixtures.h"
#include "distance_fixtures.h"
#include "progress_recorder.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/graphic_parameters.h"
#include "zrmivo/io_and_progress.h"

namespace distance_test {

// A B-rep item over data, tessellated at chordHeight: the kernel's per-face array and a pointer
// (all faces) to the data's whole tessellation.
struct TessellatedBrep {
    ZrPtr<ZrBrepData> data;
    ZrPtr<ZrBrepModel> item;
    ZrGraphicParameters mesh;
    ZrPtr<ZrAnyTessDataPointer> pointer;

    explicit TessellatedBrep(ZrBrepData* brep, double chordHeight = 0.01) : data(brep), item(MakeBrepModel(brep)), mesh(chordHeight, 20.0, 0)
    {
        if (data && data->Tessellate(mesh) == 0)
            pointer = ZrPtr<ZrAnyTessDataPointer>(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
    }
    const ZrArrayOfTessData* Array() const { return mesh.GetTessellations(); }
    // The index of the face flat on axis at value.
    int Face(int axis, double value) const { return FlatFace(*data, axis, value)->GetIndex(); }
};

// Parameters at tolerance t with the two bodies' arrays, or their pointers.
inline ZrDistanceParameters WithArrays(const TessellatedBrep& a, const TessellatedBrep& b, double t = 1e-6)
{
    ZrDistanceParameters params(t);
    params.SetTessArg1(a.Array());
    params.SetTessArg2(b.Array());
    return params;
}
inline ZrDistanceParameters WithPointers(const ZrAnyTessDataPointer* a, const ZrAnyTessDataPointer* b, double t = 1e-6)
{
    ZrDistanceParameters params(t);
    params.SetAnyTessArg1(a);
    params.SetAnyTessArg2(b);
    return params;
}

// While it lives, the distance module reports to the progress recorder (interruption flag clear,
// calls forgotten); afterwards to the defaults again.
struct RecordedProgress {
    explicit RecordedProgress(ZrPeekCallback idle = nullptr)
    {
        RecordedProgressCalls().clear();
        RecorderInterruptionFlag() = 0;
        DistanceSetIoAndProgress(ProgressRecorderRecord(), idle);
    }
    ~RecordedProgress()
    {
        RecorderInterruptionFlag() = 0;
        DistanceSetIoAndProgress(S_io_and_progress(), nullptr);
    }
    // The calls seen but the idle polls.
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : RecordedProgressCalls())
            if (call != "idle") calls.push_back(call);
        return calls;
    }
};

}  // namespace distance_test
