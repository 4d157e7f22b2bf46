/*
 * Replaces the global scalar operator new and delete so that each request adds one to a plain
 * count, which callers read before and after a stretch of work.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

long g_allocations = 0;

} // namespace

long bench::AllocationCount() { return g_allocations; }

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, so an empty request takes one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// The replacements pair malloc with free themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
