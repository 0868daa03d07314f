#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/written_file.h"

namespace tarrow::screens {

// "OutputFiles.txt": the list of the output data files created with "Create a new Excel file",
// one name per line without its extension, in the working directory. It only ever grows.
inline constexpr std::string_view kOutputFileListName = "OutputFiles.txt";

// The most of the list that is read: its first 8 MB, some hundred thousand names.
inline constexpr std::size_t kOutputFileListMaxBytes = 8 * 1024 * 1024;

// The names of the list in file order, read value by value as the list has always been read:
// values end at line ends and at commas, and the blanks around each are dropped. A line left
// empty (a file saved without a name) is an empty name. A list that does not exist, or is not
// a regular file (a folder, a pipe, a device), reads as an empty list; a list larger than
// kOutputFileListMaxBytes reads as the names of its first kOutputFileListMaxBytes.
std::vector<std::string> readOutputFileNames(const std::string& listPath);

// Appends a name as one line, ended by CR LF, in one write; a list that cannot take the line
// keeps what it held, and the result says why.
WriteResult appendOutputFileName(const std::string& listPath, std::string_view name);

}  // namespace tarrow::screens
