/*
 * Keeps the texts of a list of fields in order, then compares the same fields against them
 * position by position.
 */
#include "app/screens/typed_fields.h"

namespace tarrow::screens {

void TypedFields::remember(const Fields& fields) {
    texts_.clear();
    for (const TextBox* field : fields)
        texts_.push_back(field->text);
}

bool TypedFields::changedSince(const Fields& fields) const {
    // A different count, including an empty store before the first remember, counts as no change.
    // Callers must pass the same fields in the same order each time.
    if (texts_.size() != fields.size())
        return false;  // nothing remembered yet
    auto remembered = texts_.begin();
    for (const TextBox* field : fields)
        if (field->text != *remembered++)
            return true;
    return false;
}

}  // namespace tarrow::screens
