// Replaces the global allocation functions of a test program with counting ones on malloc.
#include "tests/common/heap_hooks.h"

#include <cstdlib>
#include <new>

// Under the address sanitizer the sanitizer's allocator reports every allocation, malloc
// and operator new alike, to a hook; elsewhere only operator new is counted.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace {
std::size_t allocations = 0;
std::size_t failingSize = 0;
int failingCountdown = 0; // 0: no failure armed

void CountAllocation(const volatile void*, std::size_t) {
    ++allocations;
}
void IgnoreFree(const volatile void*) {}

const bool bCountsMalloc = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                           __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);

// Null for the allocation chosen to fail, among those that may be chosen.
void* Allocate(std::size_t size, bool bMayFail) {
    if (bMayFail && failingCountdown > 0 && size == failingSize && --failingCountdown == 0)
        return nullptr;
    if (!bCountsMalloc)
        ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
} // namespace

namespace heap_hooks {
std::size_t AllocationCount() {
    return allocations;
}
void FailNthNewOfSize(std::size_t size, int nth) {
    failingSize = size;
    failingCountdown = nth;
}
void ClearNewFailure() {
    failingCountdown = 0;
}
} // namespace heap_hooks

// The library's containers allocate through the plain form, which never fails here.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size, false))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size, true))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, true);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, true);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
