/*
 * Calls glibc's malloc_trim, keeping no padding at the heap's top.
 */
#include "Platform/FreeMemory.h"

#include <malloc.h>

namespace FreeMemory {

void release()
{
    malloc_trim(0);
}

} // namespace FreeMemory
