#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tarrow::cli {

// A text as JSON can hold it: valid UTF-8 stays as it is; a byte that is not part of a valid
// UTF-8 sequence (a file name or a set-up value in another encoding, such as Latin-1 "caf\xe9")
// is written as the four characters \xNN, so that the output stays readable JSON and still
// shows which byte it was.
std::string validUtf8(std::string_view text);

// Whether a text is valid UTF-8 as it stands.
bool isValidUtf8(std::string_view text);

// The same JSON value with every text and every key made valid UTF-8 by validUtf8.
template <typename Json>
Json withValidText(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.template get_ref<const typename Json::string_t&>();
        return isValidUtf8(text) ? value : Json(validUtf8(text));
    }
    if (value.is_array()) {
        Json copy = Json::array();
        for (const Json& element : value)
            copy.push_back(withValidText(element));
        return copy;
    }
    if (value.is_object()) {
        Json copy = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            copy[validUtf8(it.key())] = withValidText(it.value());
        return copy;
    }
    return value;
}

}  // namespace tarrow::cli
