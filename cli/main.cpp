#include <iostream>

#include "cli/command.h"

namespace tarrow::cli {

void printJson(const nlohmann::json& object) {
    std::cout << object.dump(2) << '\n';
}

}  // namespace tarrow::cli

int main(int argc, char** argv) {
    CLI::App app{"tarrow-cli: the cold store and refrigeration plant simulator, headless"};
    app.require_subcommand(1);
    tarrow::cli::addPropertyCommands(app);
    tarrow::cli::addWeatherCommands(app);
    tarrow::cli::addStoreCommands(app);
    tarrow::cli::addFoodCommands(app);
    tarrow::cli::addDesignCommands(app);
    tarrow::cli::addRunCommands(app);
    tarrow::cli::addStudyCommands(app);
#ifdef TARROW_HAS_PLOT
    tarrow::cli::addPlotCommands(app);
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const tarrow::cli::UsageError& error) {
        std::cerr << "tarrow-cli: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
