#pragma once

namespace tarrow::test {

// Allocations through the global operator new since the test program started. The model test
// program replaces the global allocation functions to count them (allocation_count.cpp).
int allocationCount();

}  // namespace tarrow::test
