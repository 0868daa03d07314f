#include "cli/command.h"

namespace tarrow::cli {

void addDesignCommands(CLI::App& /*app*/) {}

}  // namespace tarrow::cli
