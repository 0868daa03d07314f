#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace tarrow::cli {

// A failure the user can act on: printed on standard error, and the program exits with 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints one JSON object on standard output. Numbers are written in the shortest form that
// reads back as the same double.
void printJson(const nlohmann::json& object);

// Each command registers its subcommand and options, and sets what runs when it is chosen.
void addPropertyCommands(CLI::App& app);
void addWeatherCommands(CLI::App& app);
void addStoreCommands(CLI::App& app);
void addFoodCommands(CLI::App& app);
void addDesignCommands(CLI::App& app);
void addRunCommands(CLI::App& app);
void addStudyCommands(CLI::App& app);
void addPlotCommands(CLI::App& app);  // when built with Qt

}  // namespace tarrow::cli
