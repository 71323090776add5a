#pragma once
// The particle library's aligned allocation. Blocks are released with the ordinary free.

#include <cstddef>

namespace QLP {

// A block of size bytes aligned to alignment (a power of two); null when out of memory.
void* malloc_internal(size_t size, size_t alignment);

} // namespace QLP
