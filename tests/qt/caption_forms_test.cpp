#include "app/qt/core/caption_forms.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tarrow::qt {
namespace {

// The screens' captions that place their words with runs of spaces, read in each form: on one
// line, in pieces, a piece by its index, and broken into lines of at most `width` characters.
TEST(CaptionForms, EachFormReadsTheRunsOfSpaces) {
    struct Case {
        const char* caption;
        const char* folded;
        QStringList pieces;
        int width;
        const char* broken;
    };
    const Case cases[] = {
        {"Mass   In (kg)", "Mass In (kg)", {"Mass", "In (kg)"}, 34, "Mass\nIn (kg)"},
        {"For              mins", "For mins", {"For", "mins"}, 34, "For\nmins"},
        {"min for               mins ", "min for mins", {"min for", "mins"}, 34, "min for\nmins"},
        {"Capacity factor (-) ",
         "Capacity factor (-)",
         {"Capacity factor (-)"},
         34,
         "Capacity factor (-)"},
        {"   Door    open (min)",
         "Door open (min)",
         {"Door", "open (min)"},
         34,
         "Door\nopen (min)"},
        {"Timed to come on every day of the week",
         "Timed to come on every day of the week",
         {"Timed to come on every day of the week"},
         12,
         "Timed to\ncome on\nevery day of\nthe week"},
        {"", "", {}, 34, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(foldedSpaces(c.caption), QString::fromUtf8(c.folded));
        EXPECT_EQ(pieces(c.caption), c.pieces);
        EXPECT_EQ(lineBroken(c.caption, c.width), QString::fromUtf8(c.broken));
        // A piece by its index, and nothing past the last one.
        for (qsizetype i = 0; i <= c.pieces.size(); ++i)
            EXPECT_EQ(pieceOf(i)(c.caption), c.pieces.value(i)) << "piece " << i;
    }
}

}  // namespace
}  // namespace tarrow::qt
