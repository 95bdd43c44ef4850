// The out-of-line destructor of ZrEnumerationQuery, so that the kernel releases its entries.
#include "zrkernel/parameter_list.h"

// Out of line, so that every user releases the entries with the kernel's code.
ZrEnumerationQuery::~ZrEnumerationQuery() = default;
