#include <csignal>
#include <iostream>

#include "cli/command.h"

namespace tarrow::cli {

void printJson(const nlohmann::json& object) {
    std::cout << object.dump(2) << '\n';
}

namespace {

// A command stopped by a signal ends as the signal ends a program, once its summary is out, so
// that the shell sees it (status 130 for SIGINT, 143 for SIGTERM) and a script's loop stops too.
void endBySignal(int status) {
    const int signalNumber = status - exit_status::kSignalBase;
    if (signalNumber != SIGINT && signalNumber != SIGTERM)
        return;
    std::cout.flush();
    std::cerr.flush();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

}  // namespace

}  // namespace tarrow::cli

int main(int argc, char** argv) {
    namespace exit_status = tarrow::cli::exit_status;
    CLI::App app{"tarrow-cli: the cold store and refrigeration plant simulator, headless"};
    app.footer(std::string(tarrow::cli::kExitStatusHelp));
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
        // --help prints and succeeds; every refused command line has the one status.
        return app.exit(error) == 0 ? exit_status::kDone : exit_status::kRefused;
    } catch (const tarrow::cli::UsageError& error) {
        std::cerr << "tarrow-cli: " << error.what() << '\n';
        return exit_status::kRefused;
    } catch (const tarrow::cli::CommandFailure& failure) {
        std::cout.flush();
        if (*failure.what() != '\0')
            std::cerr << "tarrow-cli: " << failure.what() << '\n';
        tarrow::cli::endBySignal(failure.status());
        return failure.status();
    }
    return exit_status::kDone;
}
