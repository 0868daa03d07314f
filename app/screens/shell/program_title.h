#pragma once

#include <string_view>

namespace tarrow::screens {

// The program's title, as the start and about screens show it.
inline constexpr std::string_view kProgramTitle = "Tarrow";

}  // namespace tarrow::screens
