// Sizes of fresh tessellations derived from a model's extent.
#include <algorithm>
#include <cmath>

#include "collision/penetration_search.h"
#include "zrkernel/graphic_parameters.h"

int ModelSizeTolerances(ZrGraphicParameters parameters, double& fine, double& chord, double& medium, double& parametersChord)
{
    const ZrgBoundingBox& box = parameters.GetBox();
    const ZrgVector3d extent = box.max - box.min;
    const double diagonal = Length(extent);
    fine = diagonal / 5000.0;
    chord = diagonal / 200.0;
    medium = diagonal / 2000.0;
    parametersChord = parameters.GetChordHeight();
    return 0;
}

double FreshChordHeight(double chordHeight, double d1, double d2)
{
    const double known = std::max(d1, d2);
    // Neither tessellation knew its parameters: a cap of 0 would ask for an exact tessellation.
    if (!(known > 0.0)) return chordHeight;
    return std::min(chordHeight, known);
}
