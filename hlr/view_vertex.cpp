// ProjectTessellationVertex: a tessellation vertex placed and projected into the view.
#include "hlr/view_vertex.h"

int ProjectTessellationVertex(const float* coordinates, unsigned count, int offset, const ZrMatrix* matrix, const ZrHLRView& view, ZrgVector3d& out)
{
    if (!coordinates || offset < 0 || static_cast<unsigned long long>(offset) + 3 > count) return -1;
    const float* c = coordinates + offset;
    ZrgVector3d p(c[0], c[1], c[2]);
    if (matrix) {
        const ZrgVector3d model = p;
        matrix->TransformPoint(model.Data(), p.Data());
    }
    return view.Project(p, out);
}
