#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarrow::screens {

// Whether a name typed for a file the program writes names a file in the working directory: it
// holds no directory separator, no ".." and no NUL. The program writes only into its working
// directory, so a name that could reach another folder is refused.
bool isWorkingFolderName(std::string_view name);

// The message that refuses such a name.
inline constexpr std::string_view kFileNameNotPlain =
    "File name must be a plain name, without a folder or \"..\": Check data";

// The names (without extension) of the files that the program and the food model write under
// fixed names into the working folder: the list of output data files, the list of set-up
// titles, the food model's property table and its record of the product's cooling. A file the
// user names is never given one of them, in any letter case, whatever its extension, so that it
// can neither overwrite one of those files nor be overwritten by it.
inline constexpr std::array<std::string_view, 4> kReservedFileNames = {
    "OutputFiles", "ModelSetUpRecord", "fdprop_properties", "quillon_3_out"};

// Why a name typed for a file the program writes (an output data file, a set-up file, a report)
// cannot be used.
enum class FileNameFault {
    None,
    Folder,            // a directory separator, ".." or a NUL: it could reach another folder
    ControlCharacter,  // a line end, a tab or another control character
    OnlyDots,          // "." alone and the like: no name
    Reserved,          // one of kReservedFileNames
};

// The first fault of a name, checked in the order above. An empty name has none here: each
// screen decides what an empty name means.
FileNameFault checkWorkingFileName(std::string_view name);

// The message that refuses a name for its fault, ending "Check data"; the name is shown with
// its control characters escaped. A Folder fault gives kFileNameNotPlain.
std::string fileNameRefusal(std::string_view name, FileNameFault fault);

// A text as a message shows it: backslashes, double quotes and control characters escaped as C
// writes them ("\n", "\t", "\x1b"), every other byte as it is.
std::string escapedForMessage(std::string_view text);

}  // namespace tarrow::screens
