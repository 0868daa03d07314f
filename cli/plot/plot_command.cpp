// tarrow-cli plot: columns of output data files or of a study's results against one column, as
// a PNG or SVG picture.
#include <QGuiApplication>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/plot/plot_data.h"
#include "app/plot/plot_picture.h"
#include "cli/command.h"

namespace tarrow::cli {
namespace {

// The plot command's options, filled by CLI11 while the command line is parsed. The horizontal
// axis defaults to the time column.
struct PlotOptions {
    std::vector<std::string> files;
    std::vector<std::string> y;
    std::string x = "time";
    std::string out;
    std::string title;
};

void drawPlot(const PlotOptions& options) {
    // Text needs a Qt application; the command line draws without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tarrow-cli";
    char* argv[] = {name, nullptr};
    // Qt keeps argc and argv by reference, so both are locals that outlive the application. The
    // application itself lives until the picture has been saved.
    const QGuiApplication application(argc, argv);

    std::vector<std::filesystem::path> files(options.files.begin(), options.files.end());
    try {
        plot::PlotData data = plot::plotOfTables(files, options.x, options.y);
        if (!options.title.empty())
            data.title = options.title;
        plot::savePlotPicture(data, options.out);
        // The point count is the sum, over every series, of the number of its x values.
        std::size_t points = 0;
        for (const plot::Series& series : data.series)
            points += series.x.size();
        printJson({{"picture", options.out}, {"series", data.series.size()}, {"points", points}});
    } catch (const plot::PictureNotWritten& error) {
        throw CommandFailure(exit_status::kWriteFailed, std::string("plot: ") + error.what());
    } catch (const std::runtime_error& error) {
        throw UsageError(std::string("plot: ") + error.what());
    }
}

}  // namespace

void addPlotCommands(CLI::App& app) {
    // Shared with the callback, which keeps the options alive after this function returns, since
    // CLI11 writes the parsed values into them.
    auto options = std::make_shared<PlotOptions>();
    CLI::App* plot = app.add_subcommand(
        "plot", "Draw columns of output data files (or a study's results) as a PNG or SVG picture");
    plot->add_option("FILE", options->files,
                     "Output data files (NAME.xls) or a study's results.csv; several files are "
                     "drawn on one plot")
        ->required();
    // The delimiter splits "Tstore,TeSat" into two column names.
    plot->add_option("--y", options->y, "Columns to draw, separated by commas (Tstore,TeSat)")
        ->required()
        ->delimiter(',');
    plot->add_option("--x", options->x, "Column along the horizontal axis (default time)");
    plot->add_option("--out", options->out, "Picture to write: FILE.png or FILE.svg")->required();
    plot->add_option("--title", options->title, "Title above the plot");
    plot->callback([options] { drawPlot(*options); });
}

}  // namespace tarrow::cli
