/*
 * Opens the further-information window over the start screen and closes it again, both through the
 * navigator.
 */
#include "app/screens/shell/author_details_screen.h"

namespace tarrow::screens {

AuthorDetailsScreen::AuthorDetailsScreen(ScreenContext context) : ctx_(context) {}

void AuthorDetailsScreen::open() {
    ctx_.navigator.open(ScreenId::AuthorDetails, ScreenId::Start);
}

void AuthorDetailsScreen::close() {
    ctx_.navigator.close(ScreenId::AuthorDetails);
}

}  // namespace tarrow::screens
