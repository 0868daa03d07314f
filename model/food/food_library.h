#pragma once

#include <string>

#include "model/food/food_call_arguments.h"

namespace tarrow {

// The file name of the food model library as the build names it.
#if defined(__APPLE__)
inline constexpr const char* kFoodLibraryFileName = "libquillon3v5.dylib";
#else
inline constexpr const char* kFoodLibraryFileName = "libquillon3v5.so";
#endif

// The entry point the program calls; the library's other nine hold separate simulations that
// the program does not use.
inline constexpr const char* kFoodEntryPointName = "quillon1";

// How a call of the food model went.
enum class FoodCallStatus {
    Done,            // the outputs of the block are the product's new state
    LibraryMissing,  // the library or its entry point could not be found: nothing was called
    Failed,          // the library refused or could not finish the calculation
};

struct FoodCallResult {
    FoodCallStatus status = FoodCallStatus::Done;
    // The library's failure code when the calculation failed, QUILLON_OK otherwise.
    QuillonFailure failure = QUILLON_OK;
    // What to tell the user when the call was not done; empty when it was.
    std::string message;

    bool done() const { return status == FoodCallStatus::Done; }
};

// The program's side of the food model library: the library is loaded by file name at the first
// call, from the folder of the running program first (where the build and an installation put
// it beside the executables), then by the system's usual search. A library that cannot be
// loaded, and a calculation that fails, come back as a result with a message for the user; they
// never end the program. The outputs of a failed call are not to be used, and the library then
// holds no simulation: the next call must be a first call.
class FoodLibrary {
public:
    explicit FoodLibrary(std::string fileName = kFoodLibraryFileName);
    ~FoodLibrary();
    FoodLibrary(const FoodLibrary&) = delete;
    FoodLibrary& operator=(const FoodLibrary&) = delete;

    // Loads the library and finds its entry point, unless that is done already. Returns whether
    // the entry point can be called; otherwise loadMessage() says why not. A later attempt tries
    // again, so a library put in place while the program runs is found.
    bool load();

    // One call of the entry point with the block; loads the library first if needed.
    FoodCallResult call(FoodCallArguments& arguments);

    bool isLoaded() const { return entry_ != nullptr; }
    // The path the library was loaded from (as given to the loader); empty until loaded.
    const std::string& loadedFrom() const { return loadedFrom_; }
    // Why the last attempt to load failed.
    const std::string& loadMessage() const { return loadMessage_; }

private:
    std::string fileName_;
    void* handle_ = nullptr;
    QuillonEntryPoint* entry_ = nullptr;
    std::string loadedFrom_;
    std::string loadMessage_;
};

// The binding the program uses for the run: one library per program, loaded at the first call.
FoodLibrary& programFoodLibrary();

// The text shown when a calculation fails with this code.
std::string foodFailureMessage(QuillonFailure failure);

}  // namespace tarrow
