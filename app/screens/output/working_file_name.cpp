/*
 * Checks the names typed for files the program writes and turns a refusal into a message.
 * checkWorkingFileName runs its tests in the order of FileNameFault and returns the first one that
 * fails. fileNameRefusal builds the text for that fault and shows the name through
 * escapedForMessage, so that a control character in it stays visible.
 */
#include "app/screens/output/working_file_name.h"

#include <algorithm>

namespace tarrow::screens {
namespace {

bool isControl(char c) {
    // The cast makes bytes above 127 compare as large values, so only bytes 0 to 31 and 127 count.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

char lowered(char c) {
    // Only ASCII letters are folded, so "outputfiles" matches "OutputFiles" but other letters
    // compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowered(x) == lowered(y);
           });
}

}  // namespace

bool isWorkingFolderName(std::string_view name) {
    // The view of length 3 makes NUL one of the searched characters; a plain literal would end at
    // it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

FileNameFault checkWorkingFileName(std::string_view name) {
    if (!isWorkingFolderName(name))
        return FileNameFault::Folder;
    if (std::any_of(name.begin(), name.end(), isControl))
        return FileNameFault::ControlCharacter;
    // Among names made only of dots, just "." reaches this test, because any run of two or more
    // dots is already a Folder fault. An empty name passes.
    if (!name.empty() && name.find_first_not_of('.') == std::string_view::npos)
        return FileNameFault::OnlyDots;
    // The whole name is compared, so "OutputFiles2" is allowed.
    for (std::string_view reserved : kReservedFileNames)
        if (sameIgnoringCase(name, reserved))
            return FileNameFault::Reserved;
    return FileNameFault::None;
}

std::string fileNameRefusal(std::string_view name, FileNameFault fault) {
    const std::string shown = "File name \"" + escapedForMessage(name) + "\"";
    switch (fault) {
        case FileNameFault::None:
            return {};
        case FileNameFault::Folder:
            return std::string(kFileNameNotPlain);
        case FileNameFault::ControlCharacter:
            return shown + " holds a control character (a line end, a tab, ...): Check data";
        case FileNameFault::OnlyDots:
            return shown + " is only dots: Check data";
        case FileNameFault::Reserved:
            return shown +
                   " is taken by a file the program or the food model writes itself: Check data";
    }
    // This is reached only for a value outside the enumerators.
    return {};
}

std::string escapedForMessage(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (isControl(c)) {
                    const auto byte = static_cast<unsigned char>(c);
                    out += "\\x";
                    // The high nibble comes first and then the low one, so byte 0x1b gives "\x1b".
                    // Tab, CR and LF take their short forms above.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace tarrow::screens
