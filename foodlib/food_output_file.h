#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "foodlib/food_failure.h"
#include "foodlib/food_sim_state.h"

namespace tarrow {

inline constexpr const char* kFoodOutputFileName = "quillon_3_out.xls";

// The one record of the product's cooling that every entry point writes to. It stays open
// between calls, since a call comes every simulated second, and is flushed at the end of each
// call so that the file is complete whenever the caller looks at it. What a call writes is held
// in a buffer larger than any call's rows, so that they reach the file in one write at the
// call's end.
class FoodOutputFile {
public:
    FoodOutputFile() = default;
    FoodOutputFile(const FoodOutputFile&) = delete;
    FoodOutputFile& operator=(const FoodOutputFile&) = delete;
    ~FoodOutputFile() { close(); }

    // Starts the file afresh, for the first call of a simulation.
    [[nodiscard]] FoodFailure create();
    // Makes sure the file is open, appending to what earlier calls wrote.
    [[nodiscard]] FoodFailure openForAppend();
    // Pushes what the call wrote to the file; a write that did not reach it fails, and what it
    // put in the file is taken back, so the record ends with the last call that reached it
    // whole (a full disk never leaves half a row).
    [[nodiscard]] FoodFailure flush();
    void close();

    std::FILE* handle() const { return file_; }

private:
    void useCallBuffer();

    std::FILE* file_ = nullptr;
    std::array<char, 65536> buffer_;
    // The bytes in the file after the last flush that reached it whole.
    long long size_ = 0;
};

// One line of fixed-point fields, each right-aligned in its width and followed by a separator,
// exactly as printf's "%<width>.<precision>f" would write it. A row is written many times per
// call, and formatting its 22 numbers through printf costs more than the heat conduction itself.
// The last field written in one column of a record, kept so that the same field is copied
// rather than formatted again while the column's value rounds to the same number: within a
// call the air columns hold still, and most temperatures move in their last decimal only every
// few rows.
struct FixedFieldMemo {
    std::uint64_t scaled = ~std::uint64_t{0};  // |value| * 10^precision, rounded
    bool negative = false;
    int width = -1;
    int precision = -1;
    std::size_t length = 0;
    std::array<char, 16> text{};
};

class FixedRow {
public:
    void add(double value, int width, int precision, char separator = '\t');
    // The same field, taken from the column's memo when it matches and kept in it otherwise.
    void add(double value, int width, int precision, char separator, FixedFieldMemo& memo);
    void write(std::FILE* out) const;
    std::string_view text() const { return {buffer_.data(), length_}; }

private:
    std::array<char, 16384> buffer_;  // left uninitialised: only the first length_ bytes are used
    std::size_t length_ = 0;
};

// Shared by all entry points, as the file name is.
FoodOutputFile& sharedFoodOutputFile();

void writeOutputHeader(std::FILE* out, const FoodSimState& state);
void writeOutputRow(std::FILE* out, const FoodSimState& state);
// The product and calculation summary and the property table, written on the last call.
void writeOutputTrailer(std::FILE* out, const FoodSimState& state);

}  // namespace tarrow
