#include "model/state/value.h"

#include "model/state/number_text.h"

namespace tarrow {

Value Value::typed(std::string_view text) {
    Value value;
    if (text.empty())
        return value;
    value.number_ = leadingNumber(text);
    value.kind_ = Kind::Typed;
    value.text_ = std::string(text);
    return value;
}

}  // namespace tarrow
