#include "app/qt/run/vector_state.h"

namespace tarrow::qt {

void clearUpperVectorState() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // VZEROUPPER leaves the lower 128 bits, where the model's values live, as they are.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper");
#endif
}

}  // namespace tarrow::qt
