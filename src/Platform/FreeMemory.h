#pragma once

// Hands the allocator's free pages back to the system. Start-up (QML compilation, the first
// layouts) frees a few megabytes the bar never allocates again, which glibc would otherwise keep
// resident for the life of the process.
namespace FreeMemory {

void release();

} // namespace FreeMemory
