#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/screens/messages.h"

namespace tarrow::cli {

// The screens' message boxes, headless: every message is kept in order, and questions are
// answered No (the command line never confirms a change on the user's behalf).
class CollectedMessages : public screens::Messages {
public:
    std::vector<std::string> texts;

    void show(std::string_view text) override { texts.emplace_back(text); }
    screens::Answer ask(std::string_view text, screens::Buttons) override {
        texts.emplace_back(text);
        return screens::Answer::No;
    }

    // Every message so far, one after the other, for an error report.
    std::string joined() const {
        std::string all;
        for (const std::string& text : texts)
            all += (all.empty() ? "" : "; ") + text;
        return all.empty() ? std::string("no message") : all;
    }
};

}  // namespace tarrow::cli
