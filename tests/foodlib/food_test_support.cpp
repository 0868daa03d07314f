/*
 * Shared helpers for the food library tests: wrappers that set the argument block's first-call and
 * last-call flags around quillonCall, a fixture teardown that ends each entry point's simulation,
 * and readers for the files the library writes. callOnce clears firstCall after every call, and
 * runCalls and endSimulation rely on that.
 */
#include "tests/foodlib/food_test_support.h"

#include <fstream>
#include <sstream>

namespace tarrow::test {

void FoodLibTest::TearDown() {
    // Each entry point gets a last call on a fresh default slab, so no test inherits a running
    // simulation.
    for (QuillonEntryPoint* entry : kEntryPoints) {
        QuillonArguments a = defaultSlab();
        endSimulation(entry, a);
    }
}

QuillonArguments defaultCylinder() {
    QuillonArguments a = defaultSlab();
    a.geometry = 2;
    return a;
}

QuillonFailure callOnce(QuillonEntryPoint* entry, QuillonArguments& a) {
    quillonCall(entry, &a);
    // Cleared so that the next call continues this simulation instead of starting another.
    a.firstCall = 0;
    return quillonFailure(&a);
}

QuillonFailure runCalls(QuillonEntryPoint* entry, QuillonArguments& a, int calls) {
    a.firstCall = 1;
    a.lastCall = 0;
    for (int i = 0; i < calls; ++i) {
        const QuillonFailure failure = callOnce(entry, a);
        if (failure != QUILLON_OK) {
            return failure;
        }
    }
    return QUILLON_OK;
}

QuillonFailure endSimulation(QuillonEntryPoint* entry, QuillonArguments& a) {
    a.firstCall = 0;
    a.lastCall = 1;
    const QuillonFailure failure = callOnce(entry, a);
    // Reset so that the same block can go on to non-final calls.
    a.lastCall = 0;
    return failure;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // With no tab, npos minus start makes substr take the rest: "a\tb" gives "a" and "b",
        // "a\t" gives "a" and "", and empty text gives one empty field.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

}  // namespace tarrow::test
