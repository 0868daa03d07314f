#include "cli/command.h"

namespace tarrow::cli {

void addWeatherCommands(CLI::App& /*app*/) {}

}  // namespace tarrow::cli
