#include "cli/command.h"

namespace tarrow::cli {

void addStoreCommands(CLI::App& /*app*/) {}

}  // namespace tarrow::cli
