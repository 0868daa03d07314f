/*
 * Writes the run's output data file. RecordLine formats one comma-separated record into a fixed
 * buffer on the stack with std::to_chars. OutputDataFile opens the file and hands each finished
 * line to WrittenFile in one write. WriteRunRecord decides at each step whether a record is due.
 * create writes the heading, and writeRecord follows the column order of kOutputDataHeader.
 */
#include "model/run/output_data_file.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "model/run/carbon.h"

namespace tarrow {
namespace {

// Room for the 23 values at their longest ("-2.2250738585072014e-308" is 24 characters), the
// commas and the line end.
constexpr std::size_t kRecordBufferSize = 1024;

class RecordLine {
public:
    void add(double x) {
        separate();
        // Writes the shortest text that reads back as the same double; end_ stops two bytes short
        // of the buffer to keep room for CR LF.
        const std::to_chars_result r = std::to_chars(next_, end_, x);
        next_ = r.ptr;
    }
    void add(const Value& v) {
        // An empty value writes only its comma, leaving an empty field.
        if (v.isEmpty())
            separate();
        else
            add(v.number());
    }
    void finish() {
        *next_++ = '\r';
        *next_++ = '\n';
    }
    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return static_cast<std::size_t>(next_ - buffer_.data()); }

private:
    // Every field but the first follows a comma, also after an empty field.
    void separate() {
        if (fields_++ > 0)
            *next_++ = ',';
    }

    std::array<char, kRecordBufferSize> buffer_;
    char* next_ = buffer_.data();
    char* end_ = buffer_.data() + kRecordBufferSize - 2;
    int fields_ = 0;
};

}  // namespace

bool OutputDataFile::create(const std::string& path) {
    path_ = path;
    return file_.open(path, WrittenFile::Mode::Replace) &&
           file_.write(std::string(kOutputDataHeader) + "\r\n");
}

bool OutputDataFile::openForAppend(const std::string& path) {
    path_ = path;
    return file_.open(path, WrittenFile::Mode::Append);
}

bool OutputDataFile::writeRecord(const ModelState& state) {
    if (!file_.isOpen())
        return false;
    const RunState& run = state.Run;
    RecordLine line;
    // The time column is in minutes: 90 s is written as 1.5.
    if (run.ElapsedSec.isEmpty())
        line.add(Value());
    else
        line.add(run.ElapsedSec.number() / 60);
    line.add(run.TcSat);
    line.add(run.OATdb);
    line.add(run.TeSat);
    line.add(run.Tstore);
    line.add(run.TeAirOff);
    line.add(run.TprodSurface[1]);
    line.add(run.TprodCore[1]);
    line.add(run.TprodMean[1]);
    line.add(run.kWhrs);
    line.add(run.TotPwr);
    line.add(run.CompPwr);
    line.add(run.EvapFanPwr);
    line.add(run.CondFanPwr);
    line.add(run.DefrostPwr);
    line.add(run.COP);
    line.add(run.COSP);
    line.add(run.Qevap);
    if (run.Carbon.isEmpty())
        line.add(Value());
    else
        line.add(shownCarbon(run.Carbon).amount);
    line.add(run.EvapAirFlo);
    line.add(run.CondAirFlo);
    line.add(run.EvapRefFlo);
    line.add(run.TEVRefFlo);
    line.finish();
    return file_.write({line.data(), line.size()});
}

bool OutputDataFile::close() {
    return file_.close();
}

std::string OutputDataFile::failureMessage() const {
    return "Output data file \"" + path_ + "\" could not be written: " + file_.failure();
}

bool WriteRunRecord(ModelState& state, OutputDataFile& file) {
    RunState& run = state.Run;
    // Not saving, or having no open file, is not a failure; the step goes on unrecorded.
    if (run.SaveOn != 1 || !file.isOpen())
        return true;
    run.RecTick += 1;
    const double interval = state.Settings.RecInterval;
    // With interval 10, RecTick counts 1 to 10, and the tenth step writes a record and resets it,
    // giving one record every 10 steps.
    if (interval > 0 && run.RecTick >= interval) {
        // On failure, RecTick and RecCount are left as they were.
        if (!file.writeRecord(state))
            return false;
        run.RecCount += 1;
        run.RecTick = 0;
    }
    return true;
}

}  // namespace tarrow
