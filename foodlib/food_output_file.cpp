#include "foodlib/food_output_file.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "foodlib/food_file_open.h"
#include "foodlib/food_properties.h"

namespace tarrow {

namespace {

// "00" to "99": two digits at a time halve the chain of divisions that writing a number takes.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The padding written ahead of every field, enough for the widths of a row.
constexpr int kBlankRun = 16;
constexpr char kBlanks[kBlankRun + 1] = "                ";

// Writes the two digits of n (below 100) so that they end at `end`; returns where they start.
char* putPair(std::uint64_t n, char* end) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * n], 2);
    return end;
}

// Writes the whole part n (any size) so that it ends at `end`; returns where it starts.
char* putWhole(std::uint64_t n, char* end) {
    while (n >= 100) {
        const std::uint64_t q = n / 100;
        end = putPair(n - q * 100, end);
        n = q;
    }
    if (n >= 10) {
        return putPair(n, end);
    }
    *--end = static_cast<char>('0' + n);
    return end;
}

// Digits of the whole part n, at least one.
int wholeDigits(std::uint64_t n) {
    int digits = 1;
    for (std::uint64_t limit = 10; n >= limit && digits < 19; limit *= 10) {
        ++digits;
    }
    return digits;
}

// The decimals of a field with Precision places: n = whole * 10^Precision + decimals. With the
// precision fixed each division is by a constant.
template <int Precision>
std::size_t putFixed(std::uint64_t n, bool negative, int width, char* out) {
    constexpr std::uint64_t kUnit = Precision == 1   ? 10
                                    : Precision == 2 ? 100
                                    : Precision == 3 ? 1000
                                                     : 10000;
    const std::uint64_t whole = n / kUnit;
    const std::uint64_t decimals = n - whole * kUnit;
    const int length = (negative ? 1 : 0) + wholeDigits(whole) + 1 + Precision;
    const int padding = width > length ? width - length : 0;
    // The padding of the usual widths, written before the digits as one fixed-size store; the
    // caller leaves room for it.
    std::memcpy(out, kBlanks, kBlankRun);
    char* p = out + padding + length;
    if constexpr (Precision == 1) {
        *--p = static_cast<char>('0' + decimals);
    } else if constexpr (Precision == 2) {
        p = putPair(decimals, p);
    } else if constexpr (Precision == 3) {
        const std::uint64_t q = decimals / 10;
        *--p = static_cast<char>('0' + (decimals - q * 10));
        p = putPair(q, p);
    } else {
        const std::uint64_t q = decimals / 100;
        p = putPair(decimals - q * 100, p);
        p = putPair(q, p);
    }
    *--p = '.';
    p = putWhole(whole, p);
    if (negative) {
        *--p = '-';
    }
    if (p - out > kBlankRun) [[unlikely]] {
        std::memset(out, ' ', static_cast<std::size_t>(p - out));
    }
    return static_cast<std::size_t>(padding + length);
}

// The field's number: |value| rounded to `precision` decimals as printf's "%.<precision>f"
// does, the exact binary value rounded half to even, as the integer |value| * 10^precision,
// with the sign. The scaled product is split into its whole part and fraction, both exact below
// 2^53; only a fraction of exactly one half needs the product's rounding error (a fused
// multiply-add) to decide. Handles magnitudes below 1e15 and one to four decimals; false
// otherwise.
bool roundFixed(double value, int precision, std::uint64_t& scaled, bool& negative) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    if (precision < 1 || precision > 4) {
        return false;
    }
    const double magnitude = std::fabs(value);
    const double scale = kScale[precision];
    const double product = magnitude * scale;
    // Also refuses infinities and NaN.
    if (!(product < 1e15)) {
        return false;
    }
    // Truncation is the floor here, the product being neither negative nor above 2^53; the
    // signed conversions are single instructions, the unsigned ones are not.
    const auto whole = static_cast<std::int64_t>(product);
    const double fraction = product - static_cast<double>(whole);
    auto n = static_cast<std::uint64_t>(whole);
    // The fraction is any value from row to row: a comparison rather than a branch.
    n += fraction > 0.5 ? 1 : 0;
    if (fraction == 0.5) [[unlikely]] {
        const double remainder = std::fma(magnitude, scale, -product);
        if (remainder > 0 || (remainder == 0 && (n & 1) != 0)) {
            ++n;
        }
    }
    scaled = n;
    negative = std::signbit(value);
    return true;
}

// Writes the field of a rounded number.
std::size_t putRounded(std::uint64_t n, bool negative, int width, int precision, char* out) {
    switch (precision) {
        case 1:
            return putFixed<1>(n, negative, width, out);
        case 2:
            return putFixed<2>(n, negative, width, out);
        case 3:
            return putFixed<3>(n, negative, width, out);
        default:
            return putFixed<4>(n, negative, width, out);
    }
}

// Writes |value| as printf's "%<width>.<precision>f" does, right-aligned in `width`; returns the
// characters written, 0 for a field it does not handle.
std::size_t formatFixedExactly(double value, int width, int precision, char* out) {
    std::uint64_t n = 0;
    bool negative = false;
    if (!roundFixed(value, precision, n, negative)) {
        return 0;
    }
    return putRounded(n, negative, width, precision, out);
}

}  // namespace

void FixedRow::add(double value, int width, int precision, char separator) {
    // Room for the longest fixed-point double at the precisions used, its padding and separator.
    if (length_ + 400 > buffer_.size()) {
        return;
    }
    char* const start = buffer_.data() + length_;
    char* const end = buffer_.data() + buffer_.size();
    std::size_t written = formatFixedExactly(value, width, precision, start);
    if (written == 0) {
        const std::to_chars_result result =
            std::to_chars(start, end, value, std::chars_format::fixed, precision);
        if (result.ec != std::errc{}) {
            return;
        }
        const auto digits = static_cast<std::size_t>(result.ptr - start);
        const auto padding =
            digits < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - digits : 0;
        if (padding > 0) {
            std::memmove(start + padding, start, digits);
            std::memset(start, ' ', padding);
        }
        written = padding + digits;
    }
    length_ += written;
    buffer_[length_++] = separator;
}

void FixedRow::add(double value, int width, int precision, char separator, FixedFieldMemo& memo) {
    if (length_ + 400 > buffer_.size()) {
        return;
    }
    std::uint64_t n = 0;
    bool negative = false;
    if (!roundFixed(value, precision, n, negative)) {
        add(value, width, precision, separator);
        return;
    }
    char* const start = buffer_.data() + length_;
    if (n == memo.scaled && negative == memo.negative && width == memo.width &&
        precision == memo.precision) {
        // The whole run of 16 is copied; only the field's length counts.
        std::memcpy(start, memo.text.data(), memo.text.size());
        length_ += memo.length;
    } else {
        const std::size_t written = putRounded(n, negative, width, precision, start);
        if (written <= memo.text.size()) {
            memo = {n, negative, width, precision, written, {}};
            std::memcpy(memo.text.data(), start, written);
        }
        length_ += written;
    }
    buffer_[length_++] = separator;
}

void FixedRow::write(std::FILE* out) const {
    std::fwrite(buffer_.data(), 1, length_, out);
}

void FoodOutputFile::useCallBuffer() {
    if (file_ != nullptr) {
        std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
    }
}

FoodFailure FoodOutputFile::create() {
    close();
    file_ = openFoodFileForWriting(kFoodOutputFileName, "w");
    useCallBuffer();
    size_ = 0;
    return file_ != nullptr ? FoodFailure::None : FoodFailure::File;
}

FoodFailure FoodOutputFile::openForAppend() {
    if (file_ == nullptr) {
        file_ = openFoodFileForWriting(kFoodOutputFileName, "a");
        useCallBuffer();
        struct stat status {};
        if (file_ != nullptr && ::fstat(fileno(file_), &status) == 0) {
            size_ = status.st_size;
        }
    }
    return file_ != nullptr ? FoodFailure::None : FoodFailure::File;
}

FoodFailure FoodOutputFile::flush() {
    if (file_ == nullptr) {
        return FoodFailure::None;
    }
    const std::size_t pending = __fpending(file_);
    const bool failed = std::fflush(file_) != 0 || std::ferror(file_) != 0;
    if (!failed) {
        size_ += static_cast<long long>(pending);
        return FoodFailure::None;
    }
    // Nothing of the call is left to be written on closing, and what reached the file is taken
    // back.
    __fpurge(file_);
    [[maybe_unused]] const int ignored = ::ftruncate(fileno(file_), size_);
    return FoodFailure::File;
}

void FoodOutputFile::close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

FoodOutputFile& sharedFoodOutputFile() {
    static FoodOutputFile file;
    return file;
}

void writeOutputHeader(std::FILE* out, const FoodSimState& state) {
    if (state.geometry == kCylinder) {
        std::fprintf(out, "time(s)\tcntr\t");
    } else {
        std::fprintf(out, "time(s)\tamb\tamb_rh\tsurf\t");
    }
    for (int i = 1; i <= state.nodeCount - 2; ++i) {
        std::fprintf(out, "T%i\t", i);
    }
    if (state.geometry == kCylinder) {
        std::fprintf(out, "surf\tamb\tamb_rh\tEq.temp\tEq.H_kJ/kg\tdelta_H_kJ/kg\t");
    } else {
        std::fprintf(out, "surf\tEq.temp\tEq.H_kJ/kg\tdelta_H_kJ/kg\t");
    }
    std::fprintf(out, "mass_transfer_kg/kg\tLatent_heat_W/kg\tSensible_heat_W/kg\t");
    std::fprintf(out, "Prod_load_W/kg\tTotal_heat_transfered_kJ/kg");
    std::fprintf(out, "\n");
}

void writeOutputRow(std::FILE* out, const FoodSimState& state) {
    // One memo per column, for whichever simulation writes: a field depends on its number only.
    thread_local std::array<FixedFieldMemo, 32> memos;
    std::size_t column = 0;
    FixedRow row;
    const auto add = [&](double value, int width, int precision, char separator = '\t') {
        if (column < memos.size()) {
            row.add(value, width, precision, separator, memos[column++]);
        } else {
            row.add(value, width, precision, separator);
        }
    };
    add(state.time, 6, 2);
    if (state.geometry != kCylinder) {
        add(state.Ta, 7, 2);
        add(state.RH, 4, 1);
    }
    for (const FoodNode& node : state.nodes) {
        add(node.T, 6, 2);
    }
    if (state.geometry == kCylinder) {
        add(state.Ta, 6, 1);
        add(state.RH, 4, 1);
    }
    add(state.TeqProd, 6, 2);
    add(state.HeqProd / 1000, 7, 2);
    add(state.dHeq / 1000, 7, 2);
    const FoodFluxes& f = state.flux;
    add(f.Mt, 5, 4);
    add(f.latentRate, 8, 3);
    add(f.sensibleRate, 8, 3);
    add(f.totalRate, 8, 3);
    add(f.St, 8, 3, '\n');
    row.write(out);
}

void writeOutputTrailer(std::FILE* out, const FoodSimState& state) {
    std::fprintf(out, "Food thickness = %5.1f mm\n", state.L * 1000);
    std::fprintf(out, "Top surface heat transfer coefficient = %5.1f W/m2.C\n", state.hTop);
    std::fprintf(out, "Bottom surface heat transfer coefficient = %5.1f W/m2.C\n", state.hBottom);
    std::fprintf(out, "Number of nodes = %i\n", state.nodeCount);
    std::fprintf(out, "Calculation time step = %5.1f sec\n", state.dt);
    std::fprintf(out, "Thermal properties data file = %s\n", kPropertyFileName);
    std::fprintf(out, "  Temp\tk\tDiffus\tEnthalpy\tCp\t");
    std::fprintf(out, "Density\tIce\n");
    const PropertyTable& t = state.table;
    for (int i = 0; i < t.n; ++i) {
        std::fprintf(out, "%6.1f\t%8.4f\t%13.3e\t%11.0f\t%9.0f\t%10.1f\t%8.2f\n", t.T[i], t.k[i],
                     t.diffusivity[i], t.H[i], t.cp[i], t.rho[i], t.ice[i]);
    }
    const double P = state.callInterval;
    std::fprintf(out, "%s\t%lf\t%lf\t%lf\t%lf\t%lf\t%lf\t%lf\t%s\t%i\t%s\t%s\t%lf\t%lf\t%i",
                 kFoodOutputFileName, state.L, state.hTop, state.hBottom, state.kmTop,
                 state.kmBottom, state.awTop, state.awBottom, "n", 10, "y", "y", P, P, 2);
}

}  // namespace tarrow
