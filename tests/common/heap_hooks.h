// Test hooks on the program's heap: count the allocations made between two points, and make
// one allocation of a given size fail, as when memory is exhausted.
#pragma once

#include <cstddef>

namespace heap_hooks {

// Allocations made since the program started: every malloc-family call under the address
// sanitizer (operator new included), else every operator new.
std::size_t AllocationCount();

// The nth allocation of exactly `size` bytes from now by an array new (which then throws
// std::bad_alloc) or by a non-throwing new (which returns null) fails once, as when memory
// is exhausted. The plain new of one object, which the library's containers use, never fails.
void FailNthNewOfSize(std::size_t size, int nth = 1);

// Drops a failure not yet reached.
void ClearNewFailure();

} // namespace heap_hooks
