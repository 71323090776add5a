#include "particles/MemoryAllocation.h"

#include <cstdlib>

namespace QLP {

void* malloc_internal(size_t size, size_t alignment) {
    // posix_memalign wants a multiple of the pointer size; a larger alignment still satisfies
    // any smaller one asked for.
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    void* block = nullptr;
    if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) return nullptr;
    return block;
}

} // namespace QLP
