#pragma once

#include <string>
#include <string_view>

namespace tarrow {

// A quantity of the model state as the screens and the files see it. It is in one of three
// states:
//  - empty: never given a value. It counts as 0 in arithmetic, shows as an empty field and is
//    written as an empty line or field;
//  - a number the program set (a computed value, a converted percentage, a flag);
//  - a text the user typed into a screen field. It counts as the number at the start of the
//    text and is written back exactly as typed.
// Reading the number is a plain load, so the run can use values freely in its arithmetic.
class Value {
public:
    Value() = default;
    Value(double number) : number_(number), kind_(Kind::Number) {}

    // A value as the user typed it: its number is the leading numeric part of the text. An
    // empty text gives an empty value.
    static Value typed(std::string_view text);

    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isTyped() const { return kind_ == Kind::Typed; }
    bool isNumber() const { return kind_ == Kind::Number; }

    double number() const { return number_; }
    operator double() const { return number_; }

    // The text a user typed; empty unless isTyped().
    const std::string& typedText() const { return text_; }

    // The value as a screen field shows it: the user's text when typed, the number written as
    // a field writes numbers when set, nothing when empty.
    std::string text() const;

    Value& operator=(double number) {
        number_ = number;
        kind_ = Kind::Number;
        if (!text_.empty())
            text_.clear();
        return *this;
    }
    Value& operator+=(double x) { return *this = number_ + x; }
    Value& operator-=(double x) { return *this = number_ - x; }
    Value& operator*=(double x) { return *this = number_ * x; }
    Value& operator/=(double x) { return *this = number_ / x; }

    void clear() { *this = Value(); }

    // Same state, same number and same typed text.
    bool sameAs(const Value& other) const {
        return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_;
    }

private:
    enum class Kind : unsigned char { Empty, Number, Typed };

    double number_ = 0.0;
    Kind kind_ = Kind::Empty;
    std::string text_;
};

}  // namespace tarrow
