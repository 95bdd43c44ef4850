#pragma once
// ZrPtr: the intrusive counted pointer of memory objects, and the kind-tested downcast.
#include <type_traits>
#include "zrtolm/memory_object.h"

template <class T>
class ZrPtr {
public:
    ZrPtr() = default;
    ZrPtr(T* object) { Reset(object); }
    ZrPtr(const ZrPtr& other) { Reset(other.m_object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ZrPtr(const ZrPtr<U>& other) { Reset(other.Get()); }
    ~ZrPtr() { Reset(nullptr); }

    // Holding the same object already changes nothing, also at count 1.
    ZrPtr& operator=(T* object)
    {
        Reset(object);
        return *this;
    }
    ZrPtr& operator=(const ZrPtr& other)
    {
        if (&other != this) Reset(other.m_object);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    operator T*() const { return m_object; }

private:
    void Reset(T* object)
    {
        if (object == m_object) return;
        T* old = m_object;
        m_object = object;
        if (object) object->AddReference();
        if (old) old->DropReference();
    }

    T* m_object = nullptr;
};

// The pointer itself when it is non-null and its object is of `kind`, else null.
template <class T>
T* DynamicCast(T* object, int kind)
{
    return object && object->IsKindOf(kind) ? object : nullptr;
}

// Kind-tested downcast to a class whose kind code is `kind`.
template <class To, class From>
To* DynamicCast(From* object, int kind)
{
    return object && object->IsKindOf(kind) ? static_cast<To*>(object) : nullptr;
}
