#include "foodlib/food_properties.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "foodlib/food_console.h"
#include "foodlib/food_file_open.h"

namespace tarrow {

namespace {

// Mass fractions and the table's temperature range, as the composition model works with them.
struct FoodComposition {
    double xw = 0, xp = 0, xf = 0, xc = 0, xm = 0;  // water, protein, fat, carbohydrate, mineral
    bool bulk = false;                              // structure: bulk, or homogeneous
    double eps = 0;                                 // porosity
    double Tf = 0;                                  // degC, initial freezing point
};

struct PropertyRow {
    double T, k, diffusivity, H, cp, rho, ice;
};

// Conductivity, specific heat and latent heat of ice. Only needed at and below the freezing
// point, so above 0 degC they keep the values of the previous row.
struct IceProperties {
    double kIce = 0;
    double cpIce = 0;
    double Lf = 0;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Enthalpy of the unfrozen product, zero at 0 degC.
double unfrozenEnthalpy(const FoodComposition& c, double T) {
    return (1900 * c.xp + 1900 * c.xf + 1220 * c.xc + 4218 * c.xw) * T - 1.655 * c.xw * T * T +
           0.0755 * c.xw * T * T * T / 3;
}

// Enthalpy at or below the freezing point: the unfrozen enthalpy at Tf, less the sensible heat of
// the bound water and solids, of the freezing water and of its ice, and the latent heat released.
double frozenEnthalpy(const FoodComposition& c, double T, double xb) {
    const double Tf = c.Tf;
    const double Ha = unfrozenEnthalpy(c, Tf);
    const double xwf = c.xw - xb;
    const double Ls = std::log(T / Tf);
    const double dT = T - Tf;
    const double dT2 = T * T - Tf * Tf;
    const double dT3 = T * T * T - Tf * Tf * Tf;
    return Ha + xwf * Tf * (4218 * Ls - 3.31 * dT + 0.03775 * dT2) +
           ((4218 * xb + 1900 * c.xp + 1900 * c.xf + 1220 * c.xc) * dT - 1.655 * xb * dT2 +
            0.0755 * xb * dT3 / 3) +
           xwf * (dT * (2109 - 7.39 * Tf) + 3.695 * dT2 - 2109 * Tf * Ls) -
           xwf * Tf * (2109 * Ls - 333600 * (1 / T - 1 / Tf) - 10.7 * dT + 0.03775 * dT2);
}

PropertyRow propertiesAt(const FoodComposition& c, double T, IceProperties& ice) {
    const double kw = T >= 0 ? 0.587 * (1 + 0.00281 * (T - 20)) : 0.5540106;
    const double cpw = 4218 - 3.31 * T + 0.0755 * T * T;
    if (T <= 0) {
        ice.kIce = 780 / (273 + T) - 0.615;
        ice.cpIce = 2109 + 7.39 * T;
        ice.Lf = 333600 - (0 - T) * (cpw - ice.cpIce);
    }
    const double xb = 0.3 * c.xp + 0.1 * c.xc;  // water bound to protein and carbohydrate
    const double xi = T < c.Tf ? (1 - c.Tf / T) * (c.xw - xb) : 0;
    const double rho =
        (1 - c.eps) / ((c.xw - xi) / 1000 + xi / 917 + c.xp / 1380 + c.xf / 930 + c.xc / 1550);
    const double k = rho * (xi * ice.kIce / 917 + c.xf * 0.18 / 930 + (c.xw - xi) * kw / 1000 +
                            c.xp * 0.2 / 1380 + c.xc * 0.245 / 1550) +
                     0.025 * c.eps;
    const double solidsCp = 1900 * c.xf + 1900 * c.xp + 1220 * c.xc;
    double cp = 0;
    double H = 0;
    if (T > c.Tf) {
        cp = c.xw * cpw + solidsCp;
        H = unfrozenEnthalpy(c, T);
    } else {
        const double xu = c.xw - xi - xb;  // free water not yet frozen
        cp = xi * ice.cpIce + xb * cpw + solidsCp + cpw * xu - xu * ice.Lf / T;
        H = frozenEnthalpy(c, T, xb);
    }
    return {T, k, k / (cp * rho), H, cp, rho, xi};
}

bool isFinite(const PropertyRow& row) {
    return std::isfinite(row.T) && std::isfinite(row.k) && std::isfinite(row.diffusivity) &&
           std::isfinite(row.H) && std::isfinite(row.cp) && std::isfinite(row.rho) &&
           std::isfinite(row.ice);
}

// The table's temperatures: a fixed step from Tlow, except that a freezing point inside the range
// gets a row of its own and one just above it, so the latent peak and the unfrozen side are both
// tabulated, and the rows above the freezing point continue from it.
class TableTemperatures {
public:
    TableTemperatures(double Tf, double Tlow, double dT) : Tf_(Tf), Tlow_(Tlow), dT_(dT) {}

    double first() { return last_ = Tlow_; }

    double next() {
        ++row_;
        if (Tf_ <= Tlow_) {
            last_ = Tlow_ + row_ * dT_;
        } else if (phase_ == Phase::BelowFreezing) {
            if (last_ < Tf_ - dT_) {
                last_ += dT_;
            } else {
                last_ = Tf_;
                phase_ = Phase::AtFreezing;
            }
        } else if (phase_ == Phase::AtFreezing) {
            last_ = Tf_ + 1e-7;
            phase_ = Phase::JustAbove;
        } else if (phase_ == Phase::JustAbove) {
            last_ = Tf_ + dT_;
            phase_ = Phase::Above;
        } else {
            last_ += dT_;
        }
        return last_;
    }

private:
    enum class Phase { BelowFreezing, AtFreezing, JustAbove, Above };
    double Tf_, Tlow_, dT_;
    double last_ = 0;
    int row_ = 0;
    Phase phase_ = Phase::BelowFreezing;
};

void writePropertyFile(std::FILE* file, int n, const std::vector<PropertyRow>& rows,
                       const FoodComposition& c) {
    std::fprintf(file, "%i\n", n);
    for (const PropertyRow& row : rows) {
        std::fprintf(file, "%12.7f\t%11.6f\t%13.3e\t%13.2f\t%11.2f\t%12.3f\t%10.4f", row.T, row.k,
                     row.diffusivity, row.H, row.cp, row.rho, row.ice);
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "temp\tconduct\tdiffus\tenthalpy\tCp\tdensity\t");
    std::fprintf(file, "ice\n");
    std::fprintf(file, "(C)\t(W/m.K)\t(m2/s)\t(J/kg)\t(J/kg.K)\t(kg/m3)\t");
    std::fprintf(file, " (kg/kg)\n\n");
    std::fprintf(file, "The product name =\t%s\n", "food");
    std::fprintf(file, c.bulk ? "The product type =\tbulk\n" : "The product type =\thomogeneous\n");
    std::fprintf(file, "The water content =\t%4.1f%%\n", c.xw * 100);
    std::fprintf(file, "The protein content =\t%4.1f%%\n", c.xp * 100);
    std::fprintf(file, "The fat content =\t%4.1f%%\n", c.xf * 100);
    std::fprintf(file, "The carbohydrate content =\t%4.1f%%\n", c.xc * 100);
    std::fprintf(file, "The mineral content =\t%4.1f%%\n", c.xm * 100);
    std::fprintf(file, "The initial freezing point =\t%5.1f C\n", c.Tf);
}

// Linear interpolation of column y at temperature t between rows i-1 and i.
double interpolate(const std::vector<double>& T, const std::vector<double>& y, int i, double t) {
    return y[i - 1] + (t - T[i - 1]) * (y[i] - y[i - 1]) / (T[i] - T[i - 1]);
}

}  // namespace

int propertyRowCount(double Tf, double Tlow, double Thigh, double dT) {
    if (Tf > Tlow) {
        const double q = (Tf - Tlow) / dT;
        const double qi = std::trunc(q);
        const int nBelow = static_cast<int>(qi) + (q - qi != 0 ? 3 : 2);
        const int nAbove = static_cast<int>(((Thigh - Tf) / dT * 10000 + 0.0001) / 10000);
        return nBelow + nAbove;
    }
    return static_cast<int>((Thigh - Tlow) / dT + 1);
}

FoodFailure GeneratePropertyTable(int structure, double water, double protein, double fat,
                                  double carbohydrate, double mineral, double bulkDensity,
                                  double Tf, double Tlow, double Thigh, double dT) {
    if (structure != 1 && structure != 2) {
        return FoodFailure::Input;
    }
    // The model's frozen side divides by T and takes ln(T / Tf): it needs Tf below 0 degC.
    if (!std::isfinite(Tf) || !std::isfinite(Tlow) || !std::isfinite(Thigh) || !std::isfinite(dT) ||
        !(dT > 0) || !(Thigh > Tlow) || !(Tf < 0)) {
        return FoodFailure::Input;
    }
    if ((Thigh - Tlow) / dT + 3 > kMaxPropertyRows) {
        return FoodFailure::Input;
    }

    FoodComposition c;
    c.xw = water / 100;
    c.xp = protein / 100;
    c.xf = fat / 100;
    c.xc = carbohydrate / 100;
    c.xm = mineral / 100;
    c.bulk = structure == 2;
    c.Tf = Tf;
    if (c.bulk) {
        const double rhoSolid = 1 / (c.xw / 1000 + c.xp / 1380 + c.xf / 930 + c.xc / 1550);
        c.eps = bulkDensity < rhoSolid ? 1 - bulkDensity / rhoSolid : 0;
    }

    // A freezing point above the upper limit leaves fewer than the two rows interpolation needs.
    const int n = propertyRowCount(Tf, Tlow, Thigh, dT);
    if (n < 2) {
        return FoodFailure::Input;
    }
    std::vector<PropertyRow> rows;
    rows.reserve(static_cast<std::size_t>(n) + 2);
    printFoodConsole("  temp    conduct    diffus     enthalpy     Cp     density    ice\n");
    IceProperties ice;
    TableTemperatures temperatures(Tf, Tlow, dT);
    for (double T = temperatures.first();; T = temperatures.next()) {
        const PropertyRow row = propertiesAt(c, T, ice);
        if (!isFinite(row)) {
            return FoodFailure::Input;
        }
        rows.push_back(row);
        if (T >= Thigh) {
            break;
        }
    }

    const FilePtr file(openFoodFileForWriting(kPropertyFileName, "w"));
    if (!file) {
        return FoodFailure::File;
    }
    writePropertyFile(file.get(), n, rows, c);
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) {
        return FoodFailure::File;
    }
    return FoodFailure::None;
}

FoodFailure ReadPropertyTable(const char* fileName, PropertyTable& table,
                              std::vector<FoodNode>& nodes, int geometry, double thickness) {
    const FilePtr file(std::fopen(fileName, "r"));
    if (!file) {
        printFoodConsole("Can't open %s. Check it is in the same folder as the application.\n",
                         fileName);
        return FoodFailure::File;
    }
    int n = 0;
    if (std::fscanf(file.get(), "%i", &n) != 1 || n < 2 || n > kMaxPropertyRows) {
        return FoodFailure::File;
    }
    const auto rows = static_cast<std::size_t>(n);
    table.n = n;
    for (std::vector<double>* column : {&table.T, &table.k, &table.diffusivity, &table.H, &table.cp,
                                        &table.rho, &table.ice, &table.content}) {
        column->assign(rows, 0.0);
    }
    for (std::size_t i = 0; i < rows; ++i) {
        if (std::fscanf(file.get(), "%lf%lf%lf%lf%lf%lf%lf", &table.T[i], &table.k[i],
                        &table.diffusivity[i], &table.H[i], &table.cp[i], &table.rho[i],
                        &table.ice[i]) != 7) {
            return FoodFailure::File;
        }
        // Interpolation needs rising temperatures; a file that lacks them is not a table.
        if (i > 0 && !(table.T[i] > table.T[i - 1])) {
            return FoodFailure::File;
        }
    }

    // Every node takes the density at the product's mean temperature and keeps it. A mean outside
    // the table takes the nearest end; the node interpolation that follows rejects it anyway.
    double mean = 0;
    for (const FoodNode& node : nodes) {
        mean += node.T;
    }
    mean /= static_cast<double>(nodes.size());
    double rho0 = table.rho[rows - 1];
    if (!(mean >= table.T[0])) {
        rho0 = table.rho[0];
    } else {
        for (int i = 1; i < n; ++i) {
            if (mean <= table.T[i]) {
                rho0 = interpolate(table.T, table.rho, i, mean);
                break;
            }
        }
    }
    for (FoodNode& node : nodes) {
        node.rho = rho0;
    }

    for (std::size_t i = 0; i < rows; ++i) {
        table.content[i] = geometry == kCylinder
                               ? table.H[i] * 3.14159 * thickness * thickness * 0.25 * rho0
                               : table.H[i] * rho0 * thickness;
    }
    return FoodFailure::None;
}

FoodFailure InterpolateNodeProperties(std::vector<FoodNode>& nodes, const PropertyTable& table,
                                      std::FILE* out) {
    const std::vector<double>& T = table.T;
    const int last = table.n - 1;
    for (FoodNode& node : nodes) {
        const double t = node.T;
        // Written so that a temperature that is not a number fails too.
        if (!(t >= T[0])) {
            if (out != nullptr) {
                std::fprintf(out, "Temperature is colder than coldest thermal properties\n");
            }
            return FoodFailure::TemperatureRange;
        }
        if (!(t <= T[last])) {
            if (out != nullptr) {
                std::fprintf(out, "Temperature is warmer than warmest thermal properties\n");
            }
            return FoodFailure::TemperatureRange;
        }
        // The first row i >= 1 with T[i] >= t, searched from where the node was last time: a
        // node moves little in one step.
        int i = node.bracket < 1 ? 1 : (node.bracket > last ? last : node.bracket);
        while (i > 1 && T[i - 1] >= t) {
            --i;
        }
        while (T[i] < t) {
            ++i;
        }
        node.bracket = i;
        node.cp = interpolate(T, table.cp, i, t);
        node.k = interpolate(T, table.k, i, t);
        node.H = interpolate(T, table.H, i, t);
    }
    return FoodFailure::None;
}

FoodFailure SatVapourPressureFood(double T, double& pressure) {
    // Warned about once per process: the extrapolation below -60 degC is rarely reached and the
    // warning would otherwise repeat on every use.
    static bool warnedBelowRange = false;
    if (T > 100) {
        printFoodConsole(
            "Tried to find the saturated vapour pressure at a temperature greater than 100\xA1"
            "C\n");
        printFoodConsole(
            "The data is only valid between -60 and 100\xA1"
            "C\n");
        return FoodFailure::TemperatureRange;
    }
    if (T < -60) {
        if (!warnedBelowRange) {
            warnedBelowRange = true;
            printFoodConsole(
                "Tried to find the saturated vapour pressure at a temperature less than -60\xA1"
                "C\n");
            printFoodConsole(
                "The data is only valid between -60 and 100\xA1"
                "C\n");
            printFoodConsole("Exponentially extrapolated data will be used\n");
        }
        pressure = 727 * std::exp(0.1035 * T);
    } else if (T < 0) {
        pressure =
            100000 * (0.0061119 + 0.00049871 * T + 1.7902e-5 * T * T + 3.5027e-7 * T * T * T +
                      3.6615e-9 * T * T * T * T + 1.5971e-11 * T * T * T * T * T);
    } else {
        pressure = 100000 * (0.0061207 + 0.0004384 * T + 1.4721e-5 * T * T + 2.5559e-7 * T * T * T +
                             2.889e-9 * T * T * T * T + 2.7162e-11 * T * T * T * T * T);
    }
    return FoodFailure::None;
}

}  // namespace tarrow
