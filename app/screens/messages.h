#pragma once

#include <string_view>

namespace tarrow::screens {

// The buttons of a modal message box, and the button the user pressed.
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };
// How bad the news of a message is: a warning (a result the user should heed, such as a safety
// cut-out) or a failure (something could not be computed or written).
enum class Severity { Warning, Failure };

// How a screen speaks to the user: modal message boxes. The Qt view shows real message boxes,
// the command line prints the messages, tests answer from a script.
class Messages {
public:
    virtual ~Messages() = default;

    // A message with an OK button.
    virtual void show(std::string_view text) = 0;

    // A message of bad news, shown with the icon of its severity; otherwise as show().
    virtual void warn(std::string_view text, Severity severity) {
        (void)severity;
        show(text);
    }

    // A question; returns the button pressed.
    virtual Answer ask(std::string_view text, Buttons buttons) = 0;
};

}  // namespace tarrow::screens
