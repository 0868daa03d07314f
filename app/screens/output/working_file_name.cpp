#include "app/screens/output/working_file_name.h"

namespace tarrow::screens {

bool isWorkingFolderName(std::string_view name) {
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

}  // namespace tarrow::screens
