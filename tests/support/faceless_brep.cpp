#include "faceless_brep.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Shell.hxx>

#include <memory>

#include "occ_brep.h"

ZrBrepData* MakeFacelessBrepData() { return new ZrBrepData(std::make_unique<ZrBrepDataImpl>()); }

ZrBrepData* MakeEmptyShellBrepData()
{
    auto impl = std::make_unique<ZrBrepDataImpl>();
    TopoDS_Shell shell;
    BRep_Builder().MakeShell(shell);
    impl->shape = shell;
    impl->shells.Add(ZrPtr<ZrShell>(new ZrShell(ZrSArray<int>(), false)));
    return new ZrBrepData(std::move(impl));
}
