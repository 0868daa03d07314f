#pragma once

#include <string>
#include <string_view>

#include "model/files/written_file.h"
#include "model/state/model_state.h"

namespace tarrow {

// The heading line of an output data file: the 23 column names, in the order of the values of
// every record line.
inline constexpr std::string_view kOutputDataHeader =
    "time,TcSat,OATdb,TeSat,Tstore,TeAirOff,TprodSurface,TprodCore,TprodMean,kWhrs,Tot-Power,"
    "CompPwr,EvapFanPwr,CondFanPwr,DefrostPwr,COP,COSP,Qevap,Carbon,EvapAirFlo,CondAirFlo,"
    "EvapRefFlo,TEVRefFlo";

// The run-time output data file: comma-separated text, lines ended by CR LF, one heading line
// when the file is created and then one record line per recording interval. Numbers are
// written in their shortest form that reads back as the same double, with a period as the
// decimal separator; a value never given is an empty field. The file stays open for appending
// from the moment it is chosen until the run ends.
//
// Each line goes to the file whole, in one write, so a run that is stopped or killed leaves
// only whole records. A line that cannot be written (a full disk) is taken back, the file is
// closed with every earlier line whole, and failureMessage() names the file and the reason. The
// file is opened without following a symbolic link, and only when it is a regular file.
class OutputDataFile {
public:
    OutputDataFile() = default;
    OutputDataFile(const OutputDataFile&) = delete;
    OutputDataFile& operator=(const OutputDataFile&) = delete;

    // A new file, or an existing one emptied, with its heading line, left open for appending.
    // Returns false when the file cannot be written.
    bool create(const std::string& path);

    // An existing file (created when missing) opened for appending; no heading is written.
    bool openForAppend(const std::string& path);

    // One record line of the 23 values of the state at the end of a step. Allocates nothing
    // while the file takes it. False when the line could not be written (the file is then
    // closed) or no file is open.
    bool writeRecord(const ModelState& state);

    // Closes the file if it is open. True when every line written since it was opened is in
    // it: no write failed and closing reported nothing.
    bool close();

    bool isOpen() const { return file_.isOpen(); }

    // Whether a line of the file now or last open failed to be written.
    bool failed() const { return !file_.failure().empty(); }

    // "Output data file "NAME" could not be written: REASON", after a failure.
    std::string failureMessage() const;

private:
    WrittenFile file_;
    std::string path_;
};

// The recording of one step, once the step's values are final: while saving is on (and the
// file open), counts the step and, when the count reaches the recording interval, writes a record
// and starts counting again. An interval of 0 (or less) records nothing. A count that a previous
// run left at or above the interval writes at the next step rather than never. False when the
// record could not be written; it is then not counted.
bool WriteRunRecord(ModelState& state, OutputDataFile& file);

}  // namespace tarrow
