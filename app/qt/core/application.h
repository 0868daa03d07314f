#pragma once

namespace tarrow::qt {

// What every process that shows the program's windows sets once its QApplication exists: the
// program's name on its windows, one style on every platform (so the screens' button colours
// show), and numbers read and written with a decimal point whatever the user's locale.
// QApplication takes the user's locale for the C library too; under a comma-decimal locale the
// model's numbers would be written "1,5" and set-up files would read as nothing.
void setUpApplication();

}  // namespace tarrow::qt
