#pragma once
// Scoped handles of the exact-distance services: each releases its handle when it goes, on every
// return path.
#include "zrkernel/face_handles.h"

class ScopedCurveHandle {
public:
    // A handle on curve (null stays null: the services then refuse it).
    explicit ScopedCurveHandle(const ZrgCurve* curve) { ZrCreateCurveHandle(curve, m_handle); }
    ~ScopedCurveHandle() { ZrReleaseCurveHandle(m_handle); }
    ScopedCurveHandle(const ScopedCurveHandle&) = delete;
    ScopedCurveHandle& operator=(const ScopedCurveHandle&) = delete;
    const ZrgCurve* Get() const { return m_handle; }

private:
    ZrgCurve* m_handle = nullptr;
};

class ScopedFaceHandle {
public:
    ScopedFaceHandle() = default;
    ~ScopedFaceHandle() { ZrReleaseFaceHandle(m_handle); }
    ScopedFaceHandle(const ScopedFaceHandle&) = delete;
    ScopedFaceHandle& operator=(const ScopedFaceHandle&) = delete;
    const ZrFace* Get() const { return m_handle; }
    // Takes handle over, releasing the one held before.
    void Reset(ZrFace* handle)
    {
        ZrReleaseFaceHandle(m_handle);
        m_handle = handle;
    }

private:
    ZrFace* m_handle = nullptr;
};
