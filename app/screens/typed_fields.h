#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/screens/controls.h"

namespace tarrow::screens {

// The texts of a data screen's fields as the screen last showed them filled or set, kept to tell
// whether the user has typed something since that "Set data" has not taken, which closing would
// lose.
class TypedFields {
public:
    using Fields = std::vector<const TextBox*>;

    // Remembers the fields' texts as they stand.
    void remember(const Fields& fields);
    // Whether any field's text differs from the one remembered.
    bool changedSince(const Fields& fields) const;

private:
    std::vector<std::string> texts_;
};

// The question a data screen asks before closing over typing not yet set.
inline constexpr std::string_view kCloseOverTyping =
    "The changes typed since the data were last set will be lost: Do you wish to Close";

}  // namespace tarrow::screens
