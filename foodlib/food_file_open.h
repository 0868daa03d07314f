#pragma once

#include <cstdio>

namespace tarrow {

// Opens one of the library's own files in the working folder for writing ("w": created or
// emptied; "a": appended to), as fopen would, but without following a symbolic link and only
// when it is a regular file: a link or a device planted under the file's name is refused (null),
// so that the library never writes outside the folder.
std::FILE* openFoodFileForWriting(const char* name, const char* mode);

}  // namespace tarrow
