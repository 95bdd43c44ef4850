// CompareZrSurfaces: the state of one comparison, the nodes and trees of both versions, the sweep
// and the results. Whatever way the call leaves, the nodes, trees, guards and tessellation
// parameters it made go with it.
#include <memory>

#include "compare/compare_driver.h"
#include "compare/compare_state.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/step_guard.h"

namespace {

// The tessellation parameters of the comparison: chord height, angle (degrees), turn steps.
constexpr double kChordHeight = 500.0;
constexpr double kAngleDegrees = 20.0;
constexpr int kTurnSteps = 5;

// The nodes of one version: owned here until its tree takes them.
struct CompareVersion {
    CompareVersion() = default;
    CompareVersion(const CompareVersion&) = delete;
    CompareVersion& operator=(const CompareVersion&) = delete;
    ~CompareVersion()
    {
        if (!root)
            for (CompareModelNode* node : nodes) delete node;
    }
    ZrSArray<CompareModelNode*> nodes;
    std::unique_ptr<CompareNodeTree> root;
};

// Publishes the entry's tessellation parameters for the node builds while the call lasts; on the
// way out nothing of the state may point at the parameters or at the nodes any more.
class ComparisonScope {
public:
    explicit ComparisonScope(ZrGraphicParameters& parameters) { TheCompareState().graphicParameters = &parameters; }
    ~ComparisonScope()
    {
        CompareState& state = TheCompareState();
        state.graphicParameters = nullptr;
        state.currentNode = nullptr;
        state.lastFoundNode = nullptr;
    }
    ComparisonScope(const ComparisonScope&) = delete;
    ComparisonScope& operator=(const ComparisonScope&) = delete;
};

int BuildVersion(const ZrSArray<ZrPtr<ZrBrepModel>>& models, CompareVersion& version)
{
    const int status = BuildCompareModelNode(models, version.nodes);
    return status != 0 ? status : BuildCompareNodeTree(version.nodes, version.root);
}

}  // namespace

enum_ZrStatus CompareZrSurfaces(const ZrSArray<ZrPtr<ZrBrepModel>>& oldModels, const ZrSArray<ZrPtr<ZrBrepModel>>& newModels, double tolerance,
                                ZrSArray<ZrCompareResult>& oldResults, ZrSArray<ZrCompareResult>& newResults, ZrSArray<ZrSet*>* sets,
                                bool (*cancel)(), void (*progress)(double), ZrSet* set)
{
    ZrSArray<ZrStepProtectedInMemory> guards;
    guards.SetCapacity(oldModels.GetSize() + newModels.GetSize());
    for (const auto* models : {&oldModels, &newModels})
        for (const ZrPtr<ZrBrepModel>& model : *models) guards.Add(ZrStepProtectedInMemory(model));

    CompareState& state = TheCompareState();
    state.cancel = cancel ? cancel : DefaultCompareCancel;
    state.progress = progress ? progress : DefaultCompareProgress;
    state.callerSet = set;
    for (ZrSet*& category : state.categorySets) category = nullptr;
    if (sets)
        for (ZrSet*& category : state.categorySets) {
            category = new ZrSet;
            sets->Add(category);
        }
    state.currentNode = nullptr;
    state.lastFoundNode = nullptr;

    ZrGraphicParameters parameters(kChordHeight, kAngleDegrees, kTurnSteps);
    const ComparisonScope scope(parameters);
    CompareVersion oldVersion, newVersion;
    int status = BuildVersion(oldModels, oldVersion);
    if (status == 0) status = BuildVersion(newModels, newVersion);
    if (status == 0) status = SweepCompareNodes(oldVersion.nodes, newVersion.nodes, oldVersion.root.get(), newVersion.root.get(), tolerance);
    if (status == 0) status = StoreCompareResults(oldVersion.nodes, oldResults);
    if (status == 0) status = StoreCompareResults(newVersion.nodes, newResults);
    return static_cast<enum_ZrStatus>(status);
}
