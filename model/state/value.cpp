/*
 * Builds a value from typed text and turns any value back into field text; a typed value keeps its
 * text as typed, while its number comes from the text's leading numeric part.
 */
#include "model/state/value.h"

#include "model/state/number_text.h"

namespace tarrow {

Value Value::typed(std::string_view text) {
    Value value;
    // An empty text stays an empty value, not a typed zero.
    if (text.empty())
        return value;
    value.number_ = leadingNumber(text);
    value.kind_ = Kind::Typed;
    value.text_ = std::string(text);
    return value;
}

std::string Value::text() const {
    switch (kind_) {
        case Kind::Empty:
            return {};
        case Kind::Typed:
            return text_;
        case Kind::Number:
            return formatNumber(number_);
    }
    return {};
}

}  // namespace tarrow
