#pragma once

#include <cstddef>

#include "foodlib/quillon.h"

namespace tarrow {

// The 41 arguments of a call of the food model library, in argument order, owned by the
// program: the run fills the inputs before each call and the library writes the outputs back
// into the same block. The block is the library's own interface type, so the two sides cannot
// disagree on the order or the types of the arguments.
using FoodCallArguments = QuillonArguments;

// Node temperatures returned in nodeT (argument 30 + index). The surface is the slab's bottom
// face, the same as its top face when both see the same air; the cylinder's surface is repeated
// there. The core is the middle of the slab, the axis of the cylinder.
inline constexpr std::size_t kFoodSurfaceNode = 10;      // argument 40
inline constexpr std::size_t kFoodSlabCoreNode = 5;      // argument 35
inline constexpr std::size_t kFoodCylinderCoreNode = 0;  // argument 30

}  // namespace tarrow
