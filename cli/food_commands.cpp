#include "cli/command.h"

namespace tarrow::cli {

void addFoodCommands(CLI::App& /*app*/) {}

}  // namespace tarrow::cli
