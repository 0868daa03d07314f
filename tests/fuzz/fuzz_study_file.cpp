// A study file as `tarrow-cli study` reads it: any bytes are either refused with a message or
// make a study whose variants can be counted, listed and written as set-up files of the base
// set-up, within the program's limit on variants.
#include <cstdint>
#include <string>

#include "cli/command.h"
#include "cli/study_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("study_file");
    // The base set-up the study names by a path relative to the study file.
    static const bool baseWritten = [] {
        const std::string text = fuzz::readExample("default.txt");
        fuzz::writeBytes("default.txt", reinterpret_cast<const std::uint8_t*>(text.data()),
                         text.size());
        return true;
    }();
    (void)baseWritten;
    fuzz::writeBytes("study.json", data, size);

    cli::Study study;
    try {
        study = cli::readStudyFile("study.json");
    } catch (const cli::UsageError& refused) {
        fuzz::check(std::string(refused.what()).size() < 4096, "a refusal is a readable message");
        return 0;
    }
    const std::size_t count = cli::variantCount(study);
    fuzz::check(count <= cli::kStudyVariantsMax, "a study read has at most the variants allowed");
    const auto variants = cli::studyVariants(study);
    fuzz::check(variants.size() == count, "the variants listed are the variants counted");
    const std::string base = fuzz::readExample("default.txt");
    for (std::size_t i = 0; i < variants.size() && i < 3; ++i) {
        fuzz::check(variants[i].size() == study.fields.size(), "a variant sets every varied field");
        try {
            const std::string text = cli::variantSetupText(base, study, variants[i]);
            fuzz::check(!text.empty(), "a variant's set-up file is not empty");
        } catch (const cli::UsageError&) {
        }
    }
    return 0;
}
