// The protocols' interface tables, from wayland-scanner's C code. Compiled as C++, where a const
// object has internal linkage unless declared extern first: the client headers do that.
#include "plasma-window-management-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include "plasma-window-management-protocol.c"
#include "wlr-foreign-toplevel-management-unstable-v1-protocol.c"
