#pragma once
// The exception of every failed bounds or size check.

namespace zr_detail {}

class ZrStrongAssertFailed {};

// Throws ZrStrongAssertFailed; never returns.
[[noreturn]] void ThrowStrongAssertFailed();

// Checks index < 0 or index > count - 1 as signed integers, the rule of every inline index check.
inline void ZrCheckIndex(long long index, unsigned count)
{
    if (index < 0 || index > static_cast<long long>(count) - 1) ThrowStrongAssertFailed();
}
