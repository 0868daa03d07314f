#pragma once

#include <string_view>

namespace tarrow::screens {

// Whether a name typed for a file the program writes names a file in the working directory: it
// holds no directory separator, no ".." and no NUL. The program writes only into its working
// directory, so a name that could reach another folder is refused.
bool isWorkingFolderName(std::string_view name);

// The message that refuses such a name.
inline constexpr std::string_view kFileNameNotPlain =
    "File name must be a plain name, without a folder or \"..\": Check data";

}  // namespace tarrow::screens
