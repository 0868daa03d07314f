#include "model/run/output_data_file.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "tests/file_size_limit.h"

namespace tarrow {
namespace {

const std::string kHeader =
    "time,TcSat,OATdb,TeSat,Tstore,TeAirOff,TprodSurface,TprodCore,TprodMean,kWhrs,Tot-Power,"
    "CompPwr,EvapFanPwr,CondFanPwr,DefrostPwr,COP,COSP,Qevap,Carbon,EvapAirFlo,CondAirFlo,"
    "EvapRefFlo,TEVRefFlo";

// The lines of a file ended by CR LF; a line ended otherwise fails the test.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        EXPECT_NE(end, std::string::npos) << "line not ended by CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos)
            return fields;
        from = comma + 1;
    }
}

double numberOf(const std::string& field) {
    double x = 0;
    const auto r = std::from_chars(field.data(), field.data() + field.size(), x);
    EXPECT_EQ(r.ptr, field.data() + field.size()) << field;
    return x;
}

class OutputDataFileTest : public test::InScratchFolder {
protected:
    void SetUp() override {
        test::InScratchFolder::SetUp();
        state.Run.SaveOn = 1;
    }

    ModelState state = freshSession();
    OutputDataFile file;
};

TEST_F(OutputDataFileTest, HeaderThenRecordsOfTwentyThreeValues) {
    ASSERT_TRUE(file.create("out.xls"));
    RunState& r = state.Run;
    r.ElapsedSec = 90;
    r.TcSat = 40.25;
    r.OATdb = 25;
    r.TeSat = -10.5;
    r.Tstore = 0.1;
    r.TeAirOff = -1e-7;
    r.TprodSurface[1] = 20;
    r.TprodCore[1] = 20;
    r.TprodMean[1] = 20;
    r.kWhrs = 1.0 / 3;
    r.TotPwr = 5;
    r.CompPwr = 3;
    r.EvapFanPwr = 0.2;
    r.CondFanPwr = 0.3;
    // DefrostPwr never given
    r.COP = 2.5;
    r.COSP = 2;
    r.Qevap = 7.5;
    r.Carbon = 0.41 / 3;
    r.EvapAirFlo = 0.9;
    r.CondAirFlo = 1.2;
    r.EvapRefFlo = 0.05;
    r.TEVRefFlo = 0.049;
    file.writeRecord(state);
    file.close();

    const std::vector<std::string> lines = linesOf(test::fileContents("out.xls"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1],
              "1.5,40.25,25,-10.5,0.1,-1e-07,20,20,20,0.3333333333333333,5,3,0.2,0.3,,2.5,2,7.5,"
              "0.13666666666666666,0.9,1.2,0.05,0.049");
    const std::vector<std::string> fields = fieldsOf(lines[1]);
    ASSERT_EQ(fields.size(), 23u);
    EXPECT_EQ(numberOf(fields[9]), 1.0 / 3);  // reads back as the same number
}

TEST_F(OutputDataFileTest, AppendingAddsNoSecondHeader) {
    ASSERT_TRUE(file.create("out.xls"));
    state.Run.ElapsedSec = 60;
    file.writeRecord(state);
    file.close();
    ASSERT_TRUE(file.openForAppend("out.xls"));
    state.Run.ElapsedSec = 120;
    file.writeRecord(state);
    file.close();
    const std::vector<std::string> lines = linesOf(test::fileContents("out.xls"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], "1" + std::string(22, ','));
    EXPECT_EQ(lines[2], "2" + std::string(22, ','));

    // Appending to a file that does not exist makes it, without a heading.
    ASSERT_TRUE(file.openForAppend("new.xls"));
    file.writeRecord(state);
    file.close();
    EXPECT_EQ(linesOf(test::fileContents("new.xls")).size(), 1u);

    // Creating again empties the file.
    ASSERT_TRUE(file.create("out.xls"));
    file.close();
    EXPECT_EQ(test::fileContents("out.xls"), kHeader + "\r\n");
}

TEST_F(OutputDataFileTest, FileThatCannotBeWritten) {
    EXPECT_FALSE(file.create("no_such_folder/out.xls"));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.failureMessage(),
              "Output data file \"no_such_folder/out.xls\" could not be written: No such file or "
              "directory");
    EXPECT_FALSE(file.openForAppend("no_such_folder/out.xls"));
}

// A symbolic link planted under the file's name is not followed: the file it points to keeps
// its text.
TEST_F(OutputDataFileTest, SymbolicLinkIsNotFollowed) {
    std::ofstream("outside.txt") << "precious";
    std::filesystem::create_symlink("outside.txt", "out.xls");
    EXPECT_FALSE(file.create("out.xls"));
    EXPECT_FALSE(file.openForAppend("out.xls"));
    EXPECT_EQ(file.failureMessage(),
              "Output data file \"out.xls\" could not be written: it is a symbolic link, which the "
              "program does not follow");
    EXPECT_EQ(test::fileContents("outside.txt"), "precious");
}

// A record that the disk cannot take ends the run with the message naming the file and the
// reason; the file keeps every whole record before it and nothing of that one, and the record
// is not counted. Saving is not reported as finished.
TEST_F(OutputDataFileTest, RecordThatCannotBeWrittenEndsTheRunWithWholeLines) {
    ModelState run = test::defaultRunState();
    FoodLibrary food;
    test::RecordingEvents events{run, food, file};
    ASSERT_TRUE(file.create("run.xls"));
    run.Run.SaveOn = 1;
    ASSERT_TRUE(test::startRun(run));
    run.Settings.RecInterval = 1;
    {
        test::FileSizeLimit disk(2000);
        while (events.ends.empty() && events.terminations.empty())
            RunStep(run, food, file, events);
    }
    ASSERT_EQ(events.ends.size(), 1u);
    EXPECT_EQ(events.ends[0],
              "Output data file \"run.xls\" could not be written: File too large: Run-time "
              "terminated");
    EXPECT_EQ(events.endKinds[0], RunEnd::FileFailure);
    EXPECT_FALSE(events.lastEnd.savingFinished);
    EXPECT_EQ(events.lastEnd.savingMessage, "");  // the end of the run said it already
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(run.Run.SaveOn.number(), 0);

    const std::string text = test::fileContents("run.xls");
    EXPECT_LE(text.size(), 2000u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_GT(run.Run.RecCount.number(), 0);
    EXPECT_EQ(lines.size(), 1 + run.Run.RecCount.number());
    EXPECT_EQ(run.Run.ElapsedSec.number(), run.Run.RecCount.number() + 1);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(fieldsOf(lines[i]).size(), 23u);
}

// The recording interval in steps, as the run counts them.
TEST_F(OutputDataFileTest, RecordsEveryIntervalOfSteps) {
    const struct {
        double interval, tickBefore, steps, records, tickAfter;
    } cases[] = {
        {1, 0, 3, 3, 0},                           // every step
        {60, 0, 150, 2, 30}, {0, 0, 100, 0, 100},  // 0 records nothing
        {60, 75, 1, 1, 0},                         // a count left above the interval writes at once
        {60, 59, 1, 1, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.create("out.xls"));
        state.Settings.RecInterval = c.interval;
        state.Run.RecTick = c.tickBefore;
        state.Run.RecCount = 4;
        for (int i = 1; i <= c.steps; ++i) {
            state.Run.ElapsedSec = i;
            WriteRunRecord(state, file);
        }
        file.close();
        const std::vector<std::string> lines = linesOf(test::fileContents("out.xls"));
        EXPECT_EQ(lines.size(), 1 + c.records) << c.interval << " " << c.tickBefore;
        EXPECT_EQ(state.Run.RecCount.number(), 4 + c.records);
        EXPECT_EQ(state.Run.RecTick.number(), c.tickAfter);
        if (c.interval == 1) {
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_EQ(numberOf(fieldsOf(lines[i])[0]), i / 60.0);
        }
    }
}

TEST_F(OutputDataFileTest, NothingCountedWhileSavingIsOff) {
    state.Settings.RecInterval = 1;
    state.Run.SaveOn = 0;
    ASSERT_TRUE(file.create("out.xls"));
    WriteRunRecord(state, file);
    EXPECT_TRUE(state.Run.RecTick.isEmpty());
    EXPECT_TRUE(state.Run.RecCount.isEmpty());
    state.Run.SaveOn = 1;
    file.close();
    WriteRunRecord(state, file);  // nothing open to write to
    EXPECT_TRUE(state.Run.RecCount.isEmpty());
}

// A 10-minute run, the first of the program, recording every 60 s: 10 records at minutes 1 to
// 10; the 601st step, on which it terminates, is computed but not recorded. The end of the run
// closes the file.
TEST_F(OutputDataFileTest, TenMinuteRunWritesTenRecords) {
    ModelState run = test::defaultRunState();
    FoodLibrary food;
    test::RecordingEvents events{run, food, file};
    ASSERT_TRUE(file.create("run.xls"));
    run.Run.SaveOn = 1;
    ASSERT_TRUE(test::startRun(run));
    while (events.terminations.empty())
        RunStep(run, food, file, events);
    EXPECT_EQ(run.Run.ElapsedSec.number(), 601);
    EXPECT_EQ(run.Run.RecCount.number(), 10);
    EXPECT_EQ(run.Run.RecTick.number(), 1);
    EXPECT_TRUE(file.isOpen());  // a terminated run keeps its file until "End"

    const RunEndOutcome end = finishRun(run, food, file);
    EXPECT_TRUE(end.savingFinished);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(run.Run.SaveOn.number(), 0);
    EXPECT_FALSE(finishRun(run, food, file).savingFinished);

    const std::vector<std::string> lines = linesOf(test::fileContents("run.xls"));
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i = 1; i <= 10; ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        ASSERT_EQ(fields.size(), 23u);
        EXPECT_EQ(fields[0], std::to_string(i));
        EXPECT_EQ(fields[6], "");   // no product
        EXPECT_EQ(fields[14], "");  // no defrost yet
        EXPECT_NE(fields[4], "");
    }
    // The last record holds the state at the end of its step.
    const std::vector<std::string> last = fieldsOf(lines[10]);
    EXPECT_EQ(numberOf(last[2]), 25);
}

// Carbon above 10^6 kg is shown, and recorded, in units of 10^6 kg.
TEST_F(OutputDataFileTest, LargeCarbonIsRecordedInMillions) {
    ModelState run = test::defaultRunState();
    FoodLibrary food;
    test::RecordingEvents events{run, food, file};
    ASSERT_TRUE(file.create("run.xls"));
    ASSERT_TRUE(test::startRun(run));
    run.Run.SaveOn = 1;
    run.Settings.RecInterval = 1;
    run.Run.kWhrs = 3000000;
    RunStep(run, food, file, events);
    EXPECT_GT(run.Run.Carbon.number(), 1000000);
    EXPECT_EQ(run.Run.Carbon.number(), run.Run.kWhrs.number() * 0.41);
    run.Run.kWhrs = 1000;
    RunStep(run, food, file, events);
    file.close();
    const std::vector<std::string> lines = linesOf(test::fileContents("run.xls"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(numberOf(fieldsOf(lines[1])[18]), 1.23, 1e-6);
    EXPECT_NEAR(numberOf(fieldsOf(lines[2])[18]), 410, 1e-3);
}

}  // namespace
}  // namespace tarrow
