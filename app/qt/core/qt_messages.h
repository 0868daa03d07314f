#pragma once

#include "app/screens/messages.h"

namespace tarrow::qt {

// The screens' messages and questions as modal message boxes over the active window, with the
// information, warning or critical icon as the news is. Escape or
// the close box answers Cancel where the question offers it and No otherwise: the screens go on
// only on Yes.
class QtMessages : public screens::Messages {
public:
    void show(std::string_view text) override;
    void warn(std::string_view text, screens::Severity severity) override;
    screens::Answer ask(std::string_view text, screens::Buttons buttons) override;
};

}  // namespace tarrow::qt
