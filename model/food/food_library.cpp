#include "model/food/food_library.h"

#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace tarrow {
namespace {

// The folder of the running program, empty when the system cannot tell.
std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path();
}

std::string lastLoaderError() {
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string("unknown reason");
}

// The folders, beside the program first, where a library of that bare file name may be: the
// program's own folder (the build puts it there) and the installation's library folder.
std::vector<std::filesystem::path> libraryFolders() {
    const std::filesystem::path folder = programFolder();
    if (folder.empty())
        return {};
    return {folder, (folder / TARROW_INSTALLED_LIBRARY_FOLDER).lexically_normal()};
}

}  // namespace

FoodLibrary::FoodLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

FoodLibrary::~FoodLibrary() {
    if (handle_ != nullptr)
        dlclose(handle_);
}

bool FoodLibrary::load() {
    if (entry_ != nullptr)
        return true;

    // A name with a folder is taken as it stands; a bare file name is looked for beside the
    // program, then in the installation's library folder, then wherever the system looks for
    // libraries. The message of a failure names every place tried and why it failed there.
    if (handle_ == nullptr) {
        std::string tried;
        const auto attempt = [&](const std::string& path, const std::string& shownAs) {
            handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle_ != nullptr)
                loadedFrom_ = path;
            else
                tried += (tried.empty() ? "" : "; ") + shownAs + ": " + lastLoaderError();
        };
        if (fileName_.find('/') == std::string::npos) {
            for (const std::filesystem::path& folder : libraryFolders()) {
                const std::filesystem::path path = folder / fileName_;
                std::error_code error;
                if (std::filesystem::exists(path, error))
                    attempt(path.string(), path.string());
                else
                    tried += (tried.empty() ? "" : "; ") + path.string() + ": not found";
                if (handle_ != nullptr)
                    break;
            }
        }
        if (handle_ == nullptr)
            attempt(fileName_, "the system's library search");
        if (handle_ == nullptr) {
            loadMessage_ = "Food model library " + fileName_ + " could not be loaded (" + tried +
                           "): Food product cannot be simulated";
            return false;
        }
    }

    dlerror();
    entry_ = reinterpret_cast<QuillonEntryPoint*>(dlsym(handle_, kFoodEntryPointName));
    if (entry_ == nullptr) {
        loadMessage_ = "Food model library " + loadedFrom_ + " has no entry point " +
                       kFoodEntryPointName + ": Food product cannot be simulated";
        dlclose(handle_);
        handle_ = nullptr;
        loadedFrom_.clear();
        return false;
    }
    loadMessage_.clear();
    return true;
}

FoodCallResult FoodLibrary::call(FoodCallArguments& arguments) {
    if (!load())
        return {FoodCallStatus::LibraryMissing, QUILLON_OK, loadMessage_};

    // A successful call always writes the model time, a failed one a negative code there; a
    // value the call left untouched would mean the library answered nothing at all.
    arguments.modelTime = std::numeric_limits<double>::quiet_NaN();
    quillonCall(entry_, &arguments);
    if (std::isnan(arguments.modelTime))
        return {FoodCallStatus::Failed, QUILLON_FAILED_INTERNAL,
                foodFailureMessage(QUILLON_FAILED_INTERNAL)};
    const QuillonFailure failure = quillonFailure(&arguments);
    if (failure != QUILLON_OK)
        return {FoodCallStatus::Failed, failure, foodFailureMessage(failure)};
    return {};
}

FoodLibrary& programFoodLibrary() {
    static FoodLibrary library;
    return library;
}

std::string foodFailureMessage(QuillonFailure failure) {
    constexpr const char* kFailed = "Food model calculation failed: ";
    switch (failure) {
        case QUILLON_OK:
            return {};
        case QUILLON_FAILED_FILE:
            return std::string(kFailed) +
                   "its files (fdprop_properties.txt, quillon_3_out.xls) could not be written or "
                   "read in the working folder";
        case QUILLON_FAILED_TEMPERATURE_RANGE:
            return std::string(kFailed) +
                   "product temperature outside the thermal property table (see "
                   "quillon_3_out.xls): "
                   "Widen the temperature limits of the food data";
        case QUILLON_FAILED_ENTHALPY_RANGE:
            return std::string(kFailed) +
                   "product mean enthalpy outside the thermal property table (see "
                   "quillon_3_out.xls): Widen the temperature limits of the food data";
        case QUILLON_FAILED_GEOMETRY:
            return std::string(kFailed) + "only a slab or a cylinder can be simulated: Check data";
        case QUILLON_FAILED_NO_SIMULATION:
            return std::string(kFailed) + "no food simulation is running (no first call was made)";
        case QUILLON_FAILED_INPUT:
            return std::string(kFailed) +
                   "the food data cannot be computed (thickness, time step, temperature limits and "
                   "step, composition or freezing point): Check data";
        case QUILLON_FAILED_INTERNAL:
            break;
    }
    return std::string(kFailed) + "internal fault of the food model (code " +
           std::to_string(static_cast<int>(failure)) + ")";
}

}  // namespace tarrow
