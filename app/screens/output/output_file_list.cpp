#include "app/screens/output/output_file_list.h"

#include "model/files/read_file.h"

namespace tarrow::screens {
namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::vector<std::string> readOutputFileNames(const std::string& listPath) {
    // Only a regular file is read (a pipe would wait for ever, a device never end), and only as
    // far as a list of names can reasonably go.
    const ReadResult list = readRegularFileStart(listPath, kOutputFileListMaxBytes);
    if (!list.ok())
        return {};
    const std::string& text = list.text;

    std::vector<std::string> names;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find_first_of(",\r\n");
        names.push_back(trimmed(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        // A CR LF pair ends one value, not two.
        std::size_t skip = 1;
        if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n')
            skip = 2;
        rest.remove_prefix(end + skip);
    }
    return names;
}

WriteResult appendOutputFileName(const std::string& listPath, std::string_view name) {
    return appendFileText(listPath, std::string(name) + "\r\n");
}

}  // namespace tarrow::screens
