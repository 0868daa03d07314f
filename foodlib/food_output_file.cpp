#include "foodlib/food_output_file.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "foodlib/food_properties.h"

namespace tarrow {

namespace {

// Writes |value| rounded to `precision` decimals as printf does: the exact binary value rounded
// half to even. The product value * 10^precision is split into its rounded double and the exact
// remainder (a fused multiply-add), so the rounding decision sees the exact value. Handles
// magnitudes below 1e15 and up to four decimals; returns the characters written, 0 otherwise.
std::size_t formatFixedExactly(double value, int precision, char* out) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    if (precision < 0 || precision > 4 || !std::isfinite(value)) {
        return 0;
    }
    const double magnitude = std::fabs(value);
    const double scale = kScale[precision];
    const double product = magnitude * scale;
    if (!(product < 1e15)) {
        return 0;
    }
    const double remainder = std::fma(magnitude, scale, -product);
    const double whole = std::floor(product);
    const double fraction = product - whole;  // a multiple of the product's ulp, as 0.5 is
    auto n = static_cast<std::uint64_t>(whole);
    if (fraction > 0.5 ||
        (fraction == 0.5 && (remainder > 0 || (remainder == 0 && (n & 1) != 0)))) {
        ++n;
    }
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 || count < precision + 1);
    std::size_t length = 0;
    if (std::signbit(value)) {
        out[length++] = '-';
    }
    for (int i = count - 1; i >= precision; --i) {
        out[length++] = reversed[i];
    }
    if (precision > 0) {
        out[length++] = '.';
        for (int i = precision - 1; i >= 0; --i) {
            out[length++] = reversed[i];
        }
    }
    return length;
}

}  // namespace

void FixedRow::add(double value, int width, int precision, char separator) {
    // Room for the longest fixed-point double at the precisions used, its padding and separator.
    if (length_ + 400 > buffer_.size()) {
        return;
    }
    char* const start = buffer_.data() + length_;
    char* const end = buffer_.data() + buffer_.size();
    auto digits = formatFixedExactly(value, precision, start);
    if (digits == 0) {
        const std::to_chars_result result =
            std::to_chars(start, end, value, std::chars_format::fixed, precision);
        if (result.ec != std::errc{}) {
            return;
        }
        digits = static_cast<std::size_t>(result.ptr - start);
    }
    const auto padding =
        digits < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - digits : 0;
    if (padding > 0) {
        std::memmove(start + padding, start, digits);
        std::memset(start, ' ', padding);
    }
    length_ += padding + digits;
    buffer_[length_++] = separator;
}

void FixedRow::write(std::FILE* out) const {
    std::fwrite(buffer_.data(), 1, length_, out);
}

FoodFailure FoodOutputFile::create() {
    close();
    file_ = std::fopen(kFoodOutputFileName, "w");
    return file_ != nullptr ? FoodFailure::None : FoodFailure::File;
}

FoodFailure FoodOutputFile::openForAppend() {
    if (file_ == nullptr) {
        file_ = std::fopen(kFoodOutputFileName, "a");
    }
    return file_ != nullptr ? FoodFailure::None : FoodFailure::File;
}

FoodFailure FoodOutputFile::flush() {
    if (file_ == nullptr) {
        return FoodFailure::None;
    }
    const bool failed = std::fflush(file_) != 0 || std::ferror(file_) != 0;
    return failed ? FoodFailure::File : FoodFailure::None;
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
    FixedRow row;
    row.add(state.time, 6, 2);
    if (state.geometry != kCylinder) {
        row.add(state.Ta, 7, 2);
        row.add(state.RH, 4, 1);
    }
    for (const FoodNode& node : state.nodes) {
        row.add(node.T, 6, 2);
    }
    if (state.geometry == kCylinder) {
        row.add(state.Ta, 6, 1);
        row.add(state.RH, 4, 1);
    }
    row.add(state.TeqProd, 6, 2);
    row.add(state.HeqProd / 1000, 7, 2);
    row.add(state.dHeq / 1000, 7, 2);
    const FoodFluxes& f = state.flux;
    row.add(f.Mt, 5, 4);
    row.add(f.latentRate, 8, 3);
    row.add(f.sensibleRate, 8, 3);
    row.add(f.totalRate, 8, 3);
    row.add(f.St, 8, 3, '\n');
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
