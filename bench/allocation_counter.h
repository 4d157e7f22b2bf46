#pragma once
// Heap allocations made by this benchmark binary (operator new is replaced
// in allocation_counter.cpp), to show that steady-state work makes none.

namespace bench {

long AllocationCount();

} // namespace bench
