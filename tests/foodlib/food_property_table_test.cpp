#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "foodlib/food_properties.h"
#include "tests/foodlib/food_test_support.h"

namespace tarrow::test {
namespace {

// The rows of a property file, as numbers, up to its trailer.
struct PropertyFile {
    int n = 0;
    std::vector<std::vector<double>> rows;
    std::vector<std::string> lines;  // every line, trailer included
};

PropertyFile readPropertyFile() {
    PropertyFile file;
    file.lines = readLines(kPropertyFileName);
    if (file.lines.empty()) {
        return file;
    }
    file.n = std::atoi(file.lines[0].c_str());
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        if (file.lines[i].rfind("temp\t", 0) == 0) {
            break;
        }
        std::vector<double> row;
        for (const std::string& field : splitTabs(file.lines[i])) {
            row.push_back(std::strtod(field.c_str(), nullptr));
        }
        file.rows.push_back(row);
    }
    return file;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    for (const std::string& line : lines) {
        if (line == wanted) {
            return true;
        }
    }
    return false;
}

using FoodPropertyTable = FoodLibTest;

// The default product: 102 rows read back, from -20 to 79.5 degC, with the freezing point and the
// row just above it; the file holds one row more, up to the first row at or above 80 degC.
TEST_F(FoodPropertyTable, DefaultProductTableHasTheRowsTheFoodScreenDefaultsGive) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);

    const PropertyFile file = readPropertyFile();
    EXPECT_EQ(file.lines[0], "102");
    ASSERT_EQ(file.rows.size(), 103u);
    EXPECT_EQ(file.rows.front()[0], -20.0);
    EXPECT_EQ(file.rows[101][0], 79.5);
    EXPECT_EQ(file.rows[102][0], 80.5);
    EXPECT_EQ(file.rows[19][0], -1.5);
    EXPECT_EQ(file.rows[20][0], -1.4999999);
    EXPECT_EQ(file.rows[21][0], -0.5);
    for (const std::vector<double>& row : file.rows) {
        EXPECT_EQ(row.size(), 7u);
    }
}

// Rows of the default product computed apart from the library, from the composition model.
TEST_F(FoodPropertyTable, DefaultProductRowsMatchAnIndependentComputation) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);

    const std::vector<std::string> lines = readLines(kPropertyFileName);
    const std::vector<std::string> expected =
        readLines(std::string(FOODLIB_TEST_DATA_DIR) + "/default_product_rows.txt");
    ASSERT_FALSE(expected.empty());
    for (const std::string& row : expected) {
        EXPECT_TRUE(hasLine(lines, row)) << row;
    }
}

TEST_F(FoodPropertyTable, FileTrailerDescribesTheProduct) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);

    const std::string text = readText(kPropertyFileName);
    const std::string trailer =
        "temp\tconduct\tdiffus\tenthalpy\tCp\tdensity\tice\n"
        "(C)\t(W/m.K)\t(m2/s)\t(J/kg)\t(J/kg.K)\t(kg/m3)\t (kg/kg)\n\n"
        "The product name =\tfood\n"
        "The product type =\thomogeneous\n"
        "The water content =\t72.5%\n"
        "The protein content =\t13.2%\n"
        "The fat content =\t 6.6%\n"
        "The carbohydrate content =\t 6.7%\n"
        "The mineral content =\t 1.0%\n"
        "The initial freezing point =\t -1.5 C\n";
    ASSERT_GE(text.size(), trailer.size());
    EXPECT_EQ(text.substr(text.size() - trailer.size()), trailer);
}

// The temperature sequence around the freezing point, and the row count of the first line.
struct SequenceCase {
    const char* name;
    double Tf;
    int n;
    std::vector<double> around;  // consecutive temperatures that must appear in this order
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class FoodPropertySequence : public FoodLibTest,
                             public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(FoodPropertySequence, RowsRunThroughTheFreezingPoint) {
    const SequenceCase& c = GetParam();
    ASSERT_EQ(GeneratePropertyTable(1, 72.5, 13.2, 6.6, 6.7, 1, 950, c.Tf, -20, 80, 1),
              FoodFailure::None);
    const PropertyFile file = readPropertyFile();
    EXPECT_EQ(file.n, c.n);
    EXPECT_EQ(propertyRowCount(c.Tf, -20, 80, 1), c.n);
    ASSERT_GE(file.rows.size(), 2u);
    EXPECT_EQ(file.rows.front()[0], -20.0);
    EXPECT_GE(file.rows.back()[0], 80.0);  // rows up to the first at or above the upper limit
    EXPECT_LT(file.rows[file.rows.size() - 2][0], 80.0);
    std::size_t start = 0;
    while (start < file.rows.size() && file.rows[start][0] != c.around.front()) {
        ++start;
    }
    ASSERT_LE(start + c.around.size(), file.rows.size()) << "no row at " << c.around.front();
    for (std::size_t i = 0; i < c.around.size(); ++i) {
        EXPECT_EQ(file.rows[start + i][0], c.around[i]) << "row " << start + i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodPropertySequence,
    ::testing::Values(
        SequenceCase{"FreezingBetweenSteps", -1.5, 102, {-3, -2, -1.5, -1.4999999, -0.5, 0.5}},
        SequenceCase{"FreezingOnAStep", -2, 102, {-4, -3, -2, -1.9999999, -1, 0, 1}},
        SequenceCase{"FreezingBelowTheTable", -25, 101, {-2, -1, 0, 1, 2}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// At the freezing point the ice fraction is still 0 but cp carries the latent heat; just above it
// cp is the unfrozen value. Above the freezing point a homogeneous product's density does not
// change, and its bulk density plays no part.
TEST_F(FoodPropertyTable, FreezingPointRowsAndHomogeneousDensity) {
    ASSERT_EQ(GeneratePropertyTable(1, 72.5, 13.2, 6.6, 6.7, 1, 400, -1.5, -20, 80, 1),
              FoodFailure::None);
    const PropertyFile light = readPropertyFile();
    ASSERT_EQ(GeneratePropertyTable(1, 72.5, 13.2, 6.6, 6.7, 1, 950, -1.5, -20, 80, 1),
              FoodFailure::None);
    const PropertyFile file = readPropertyFile();
    EXPECT_EQ(light.lines, file.lines);

    const std::vector<double>& atTf = file.rows[19];
    const std::vector<double>& aboveTf = file.rows[20];
    EXPECT_EQ(atTf[6], 0.0);
    EXPECT_GT(atTf[4], 20 * aboveTf[4]);
    const double cpw = 4218 - 3.31 * -1.4999999 + 0.0755 * 1.4999999 * 1.4999999;
    const double unfrozen = 0.725 * cpw + 1900 * 0.066 + 1900 * 0.132 + 1220 * 0.067;
    EXPECT_NEAR(aboveTf[4], unfrozen, 0.005);
    for (std::size_t i = 20; i < file.rows.size(); ++i) {
        EXPECT_EQ(file.rows[i][5], file.rows[20][5]) << file.rows[i][0];
    }
    EXPECT_LT(file.rows[0][5], file.rows[20][5]);  // ice is lighter than water
}

// A bulk product holds air: its density above freezing is the bulk density, and the conductivity
// gains the air's share.
TEST_F(FoodPropertyTable, BulkProductTakesItsDensityFromTheBulkDensity) {
    ASSERT_EQ(GeneratePropertyTable(1, 72.5, 13.2, 6.6, 6.7, 1, 500, -1.5, -20, 80, 1),
              FoodFailure::None);
    const PropertyFile homogeneous = readPropertyFile();
    ASSERT_EQ(GeneratePropertyTable(2, 72.5, 13.2, 6.6, 6.7, 1, 500, -1.5, -20, 80, 1),
              FoodFailure::None);
    const PropertyFile bulk = readPropertyFile();

    EXPECT_NEAR(bulk.rows[40][5], 500.0, 0.0005);
    EXPECT_LT(bulk.rows[40][1], homogeneous.rows[40][1]);
    EXPECT_TRUE(hasLine(bulk.lines, "The product type =\tbulk"));
}

}  // namespace
}  // namespace tarrow::test
