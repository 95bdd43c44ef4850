#pragma once
// enum_ZrStatus: the status of the kernel's comparison and box-sweep functions. 0 is success; any
// other value is the failing stage's own code.

enum enum_ZrStatus : int { ZrStatusSuccess = 0 };
