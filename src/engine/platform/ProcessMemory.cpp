/*
 * Returns free heap pages through glibc's malloc_trim, with no extra padding.
 */
#include "engine/platform/ProcessMemory.h"

#include <malloc.h>

namespace engine::platform {

void ProcessMemory::GiveBackFreed() { malloc_trim(0); }

}  // namespace engine::platform
