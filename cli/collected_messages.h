#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/screens/messages.h"

namespace tarrow::cli {

// The screens' message boxes, headless: every message and question is kept in order, and
// every question gets the same answer (No unless the command says otherwise).
class CollectedMessages : public screens::Messages {
public:
    explicit CollectedMessages(screens::Answer answer = screens::Answer::No) : answer_(answer) {}

    std::vector<std::string> texts;

    void show(std::string_view text) override { texts.emplace_back(text); }
    screens::Answer ask(std::string_view text, screens::Buttons) override {
        texts.emplace_back(text);
        return answer_;
    }

    // Every message so far, one after the other, for an error report.
    std::string joined() const {
        std::string all;
        for (const std::string& text : texts)
            all += (all.empty() ? "" : "; ") + text;
        return all.empty() ? std::string("no message") : all;
    }

private:
    screens::Answer answer_;
};

}  // namespace tarrow::cli
