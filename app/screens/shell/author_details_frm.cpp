/*
 * Opens and closes the further-information window over the front screen through the navigator.
 */
#include "app/screens/shell/author_details_frm.h"

namespace tarrow::screens {

AuthorDetailsFrm::AuthorDetailsFrm(ScreenContext context) : ctx_(context) {}

void AuthorDetailsFrm::open() {
    ctx_.navigator.open(ScreenId::AuthorDetails, ScreenId::FrontScreen);
}

void AuthorDetailsFrm::close() {
    ctx_.navigator.close(ScreenId::AuthorDetails);
}

}  // namespace tarrow::screens
