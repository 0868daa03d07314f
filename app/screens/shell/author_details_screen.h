#pragma once

#include <string>

#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

// "Further information" (AuthorDetailsScreen): how to get in touch about the program, opened from
// the start screen, which waits disabled until "Close".
class AuthorDetailsScreen {
public:
    explicit AuthorDetailsScreen(ScreenContext context);

    void open();
    // "Close": back to the start screen.
    void close();

    std::string caption = "Further information";
    Label ContactLab{
        .caption =
            "For further information about this software, its models and their use in the "
            "design and operation of cold stores, please contact the Tarrow project through its "
            "home page. Questions, reports of problems and suggestions are welcome; please give "
            "the version shown in the about box and, where a result puzzles you, the model "
            "set-up file saved from \"Load and save project model data\"."};
    MenuItem CloseMenu{.caption = "Close"};

private:
    ScreenContext ctx_;
};

}  // namespace tarrow::screens
