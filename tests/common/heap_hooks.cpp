// Replaces the global allocation functions of a test program with counting ones on malloc.
#include "common/heap_hooks.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
std::size_t failingSize = 0;
bool bFailArmed = false;

void* Allocate(std::size_t size) {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
} // namespace

namespace heap_hooks {
std::size_t AllocationCount() {
    return allocations;
}
void FailNextNothrowNewOfSize(std::size_t size) {
    failingSize = size;
    bFailArmed = true;
}
} // namespace heap_hooks

void* operator new(std::size_t size) {
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (bFailArmed && size == failingSize) {
        bFailArmed = false;
        return nullptr;
    }
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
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
