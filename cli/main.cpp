#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/command.h"
#include "cli/json_text.h"

namespace tarrow::cli {

namespace {

void printText(const std::string& text) {
    // The summary is the command's result: standard output that cannot take it (a full disk, a
    // closed pipe) fails the command as any file that cannot be written does.
    errno = 0;
    std::cout << text;
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno;
        std::cout.clear();
        std::clearerr(stdout);
        throw CommandFailure(exit_status::kWriteFailed,
                             std::string("standard output could not be written: ") +
                                 (error != 0 ? std::strerror(error) : "write error"));
    }
}

}  // namespace

// Every text is made valid UTF-8 first: a file name or a set-up value in another encoding would
// otherwise make the output something no JSON reader takes.
void printJson(const nlohmann::json& object) {
    printText(withValidText(object).dump(2) + '\n');
}

void printJsonInOrder(const nlohmann::ordered_json& object) {
    printText(withValidText(object).dump(2) + '\n');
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
    // A file that reaches the file size limit fails its write, which the program reports (status
    // 3, every record before it whole), rather than ending the program mid-record.
    std::signal(SIGXFSZ, SIG_IGN);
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
    tarrow::cli::addReportCommands(app);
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
