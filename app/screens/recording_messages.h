#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/messages.h"

namespace tarrow::screens {

// The screens' message boxes without a person: every message and question is kept in order, and
// each question is answered with the next scripted answer, or with the fallback answer once the
// script has run out. The command line answers every question the same way; tests script theirs.
class RecordingMessages : public Messages {
public:
    explicit RecordingMessages(Answer fallback = Answer::No) : fallback_(fallback) {}

    std::vector<std::string> shown;  // every text, messages and questions alike, in order
    std::deque<Answer> answers;      // the scripted answers still to give

    std::vector<std::string> failures;  // the texts shown as failures, also kept in `shown`

    void show(std::string_view text) override { shown.emplace_back(text); }
    void warn(std::string_view text, Severity severity) override {
        shown.emplace_back(text);
        if (severity == Severity::Failure)
            failures.emplace_back(text);
    }
    Answer ask(std::string_view text, Buttons) override {
        shown.emplace_back(text);
        if (answers.empty())
            return fallback_;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The latest text, or empty when nothing was shown.
    std::string last() const { return shown.empty() ? std::string() : shown.back(); }

    // Every text so far, one after the other, for an error report.
    std::string joined() const {
        std::string all;
        for (const std::string& text : shown)
            all += (all.empty() ? "" : "; ") + text;
        return all.empty() ? std::string("no message") : all;
    }

private:
    Answer fallback_;
};

}  // namespace tarrow::screens
