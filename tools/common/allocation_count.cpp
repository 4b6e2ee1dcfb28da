/*
 * Replaces the program's global operator new and delete with ones over malloc and free that count
 * allocations by thread. The throwing forms go through Allocate and the nothrow forms straight to
 * TryAllocate, where the counting is done. Each delete is a plain free, which takes blocks of both
 * malloc and aligned_alloc. The tally never goes down, so a caller reads AllocationCount before
 * and after some work and takes the difference.
 */
#include "common/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// One for each thread, so it needs no lock, and work done on other threads does not show in it.
thread_local std::int64_t allocations = 0;

// An alignment of zero means that none was asked for. The count goes up even when the allocation
// then fails.
void* TryAllocate(std::size_t size, std::align_val_t alignment = {}) noexcept {
    ++allocations;
    // malloc may return null for zero bytes, which Allocate would take for a lack of memory, while
    // operator new owes a real pointer.
    size = std::max<std::size_t>(size, 1);
    const auto boundary = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the boundary: 100 bytes at a boundary of 64 become 163
    // / 64 * 64 = 128.
    return boundary == 0 ? std::malloc(size)
                         : std::aligned_alloc(boundary, (size + boundary - 1) / boundary * boundary);
}

void* Allocate(std::size_t size, std::align_val_t alignment = {}) {
    if (void* block = TryAllocate(size, alignment)) return block;
    throw std::bad_alloc();
}

}  // namespace

std::int64_t AllocationCount() {
    return allocations;
}

// Every form is replaced: a sanitizer brings its own of each, and objects to blocks that pass between its and ours.
// clang-format off
using std::align_val_t, std::nothrow_t, std::size_t;

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, align_val_t to) { return Allocate(size, to); }
void* operator new[](size_t size, align_val_t to) { return Allocate(size, to); }
void* operator new(size_t size, const nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](size_t size, const nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new(size_t size, align_val_t to, const nothrow_t&) noexcept { return TryAllocate(size, to); }
void* operator new[](size_t size, align_val_t to, const nothrow_t&) noexcept { return TryAllocate(size, to); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, align_val_t) noexcept { std::free(block); }
void operator delete(void* block, size_t, align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t, align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, align_val_t, const nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, align_val_t, const nothrow_t&) noexcept { std::free(block); }
// clang-format on
