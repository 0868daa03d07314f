#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/screens/messages.h"

namespace tarrow::test {

// Messages answered from a script: records every message and question in order, and answers
// each question with the next scripted answer (No when the script has run out).
class ScriptedMessages : public screens::Messages {
public:
    std::vector<std::string> shown;  // every text, messages and questions alike, in order
    std::deque<screens::Answer> answers;

    void show(std::string_view text) override { shown.emplace_back(text); }
    screens::Answer ask(std::string_view text, screens::Buttons) override {
        shown.emplace_back(text);
        if (answers.empty())
            return screens::Answer::No;
        const screens::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::string last() const { return shown.empty() ? std::string() : shown.back(); }
};

}  // namespace tarrow::test
