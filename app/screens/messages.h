#pragma once

#include <string_view>

namespace tarrow::screens {

// The buttons of a modal message box, and the button the user pressed.
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// How a screen speaks to the user: modal message boxes. The Qt view shows real message boxes,
// the command line prints the messages, tests answer from a script.
class Messages {
public:
    virtual ~Messages() = default;

    // A message with an OK button.
    virtual void show(std::string_view text) = 0;

    // A question; returns the button pressed.
    virtual Answer ask(std::string_view text, Buttons buttons) = 0;
};

}  // namespace tarrow::screens
