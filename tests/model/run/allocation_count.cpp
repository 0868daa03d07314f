// The global allocation functions of the model test program, counting each allocation, so
// that tests can show that the run's hot paths touch no heap.
#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
int allocations = 0;
}  // namespace

// The replacements below pair malloc with free; the compiler cannot tell that they are the
// global allocation functions themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tarrow::test {

int allocationCount() {
    return allocations;
}

}  // namespace tarrow::test
