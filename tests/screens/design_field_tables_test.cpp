// The design screen's field tables against the set-up file and against themselves: every
// component field is saved on its own line in its own units, and the values the screen puts
// into a field on its own (the Default data set, a reset) pass the field's check.

#include "app/screens/design/design_field_tables.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "app/screens/design/control_fields.h"
#include "model/setup/setup_lines.h"
#include "model/state/model_state.h"
#include "model/state/number_text.h"

namespace tarrow::screens::design_tables {
namespace {

struct Group {
    const char* name;
    std::span<const ComponentField> rows;
};

const Group kGroups[] = {
    {"evaporator", kEvaporatorFields},
    {"compressor", kCompressorFields},
    {"condenser", kCondenserFields},
};

// The screen units that a set-up line's encoding implies.
double scaleOf(SetupEncoding encoding) {
    switch (encoding) {
        case SetupEncoding::Percent:
            return 100;
        case SetupEncoding::Litres:
            return 1000;
        default:
            return 1;
    }
}

TEST(DesignFieldTables, EveryFieldHasItsSetupLineInItsOwnUnits) {
    ModelState probe;
    const SetupSlots slots = setupSlots(probe);
    for (const Group& group : kGroups) {
        const std::vector<std::size_t> lines = setupLinesOf(group.rows);
        ASSERT_EQ(lines.size(), group.rows.size()) << group.name << ": a field has no line";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SetupSlot& slot = slots[lines[i]];
            EXPECT_EQ(scaleOf(slot.encoding), group.rows[i].scale)
                << group.name << " field " << i << ", line " << lines[i];
            // The file keeps a group's lines together, in the order of the screen.
            if (i > 0) {
                EXPECT_EQ(lines[i], lines[i - 1] + 1) << group.name << " field " << i;
            }
        }
    }
    for (std::size_t column = 0; column < kLineColumns.size(); ++column)
        EXPECT_EQ(setupLinesOfLineColumn(column).size(), kRefLineCount) << column;
}

// Every control setting the screen reads is saved in the set-up file, and no two rows share a
// field or a setting.
TEST(DesignFieldTables, EveryControlFieldHasItsOwnSettingAndSetupLine) {
    using control_tables::kControlFields;
    ModelState probe;
    for (std::size_t i = 0; i < kControlFields.size(); ++i) {
        const Value& setting = probe.Design.Controls.*kControlFields[i].setting;
        EXPECT_TRUE(setupLineHolding(probe, setting).has_value()) << "control field " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(kControlFields[i].field, kControlFields[j].field) << i << " and " << j;
            EXPECT_NE(kControlFields[i].setting, kControlFields[j].setting) << i << " and " << j;
        }
    }
}

TEST(DesignFieldTables, ResetsAndDefaultsPassTheirOwnRange) {
    for (const Group& group : kGroups) {
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            const ComponentField& row = group.rows[i];
            if (!row.range.checked())
                continue;
            const auto within = [&row](const char* text) {
                const double value = leadingNumber(text);
                return value >= row.range.low && value <= row.range.high;
            };
            EXPECT_TRUE(within(row.range.reset)) << group.name << " field " << i;
            if (row.byDefault.kind == DefaultValue::Kind::Text) {
                EXPECT_TRUE(within(row.byDefault.text)) << group.name << " field " << i;
            }
        }
    }
}

TEST(DesignFieldTables, SectionsFollowEachOther) {
    for (const Group& group : kGroups)
        for (std::size_t i = 1; i < group.rows.size(); ++i)
            EXPECT_GE(group.rows[i].section, group.rows[i - 1].section)
                << group.name << " field " << i;
}

}  // namespace
}  // namespace tarrow::screens::design_tables
