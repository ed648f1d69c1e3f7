// Test hooks on the program's heap: count the allocations made between two points, and make
// one allocation of a given size fail, as when memory is exhausted.
#pragma once

#include <cstddef>

namespace heap_hooks {

// Allocations made through operator new since the program started.
std::size_t AllocationCount();

// The next non-throwing operator new of exactly `size` bytes returns null (once).
void FailNextNothrowNewOfSize(std::size_t size);

} // namespace heap_hooks
