// ZrStepProtectedInMemory: keeps a step entity alive while a caller holds it.
#include "zrkernel/step_guard.h"

ZrStepProtectedInMemory::ZrStepProtectedInMemory(const ZrStep* step) { Protect(step); }

ZrStepProtectedInMemory::ZrStepProtectedInMemory(const ZrStepProtectedInMemory& other) { Protect(other.m_step); }

ZrStepProtectedInMemory::~ZrStepProtectedInMemory() { Release(); }

ZrStepProtectedInMemory& ZrStepProtectedInMemory::operator=(const ZrStepProtectedInMemory& other)
{
    if (other.m_step == m_step) return *this;
    Release();
    Protect(other.m_step);
    return *this;
}

void ZrStepProtectedInMemory::Protect(const ZrStep* step)
{
    m_step = step;
    if (m_step) ++m_step->m_protections;
}

void ZrStepProtectedInMemory::Release()
{
    if (m_step) --m_step->m_protections;
    m_step = nullptr;
}
