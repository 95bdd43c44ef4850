// Face and curve handles of the exact-distance services; the exact body of a face.
#include "zrkernel/face_handles.h"

#include "occ_brep.h"

ZrFace* ZrCreateFaceHandle(const ZrFace* face)
{
    if (!face) return nullptr;
    ZrFace* handle = const_cast<ZrFace*>(face);
    handle->AddReference();
    return handle;
}

int ZrRefineFaceHandle(const ZrFace* handle, const ZrTransformation3d& transformation, double tolerance, ZrFace*& out)
{
    (void)tolerance;
    out = handle ? ZrMakePlacedFace(*handle, transformation) : nullptr;
    if (!out) return -1;
    out->AddReference();
    return 0;
}

void ZrReleaseFaceHandle(ZrFace* handle)
{
    if (handle) handle->DropReference();
}

int ZrCreateCurveHandle(const ZrgCurve* curve, ZrgCurve*& out)
{
    out = const_cast<ZrgCurve*>(curve);
    if (!out) return -1;
    out->AddReference();
    return 0;
}

void ZrReleaseCurveHandle(ZrgCurve* handle)
{
    if (handle) handle->DropReference();
}

void ZrFace::CreateHandle(int flag1, int flag2, ZrFace*& handle, int flag3) const
{
    (void)flag1, (void)flag2, (void)flag3;
    handle = ZrCreateFaceHandle(this);
}

void ZrFace::ComputeExactBody(ZrPtr<ZrExactBody>& out) const { out = new ZrExactBody(this); }
