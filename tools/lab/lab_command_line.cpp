#include "tools/lab/lab_command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <limits>

#include "tools/lab/balance_plot.h"
#include "tools/lab/parallel_for.h"

namespace quintaro::lab {
namespace {

constexpr std::string_view kProgram = "quintaro-lab";
constexpr std::int64_t kMostSpins = std::int64_t{1} << 50;
constexpr int kMostThreads = 256;

constexpr std::string_view kFooter = R"(
A permanence file holds numbers 0 to 36 separated by commas, spaces or line
ends; blank lines and '#' comments are allowed. A bad value is reported with
its line and column and the file is refused, unless --skip-bad is given.

Every file is checked as data too: are the numbers uniform, and does a number
repeat the one 1, 2 or 3 spins before it more often than on a fair wheel?

Exit status:
  0  done
  1  a file refused or unreadable, or an output that could not be written
  2  bad command line

Examples:
  quintaro-lab --report spins.txt --plot balance.png
  quintaro-lab --simulate 100000000 --systems all
)";

// The checks that belong to the combination of options, after each option
// was read on its own; the message of the first that fails.
std::optional<std::string> combinationProblem(const LabSettings& s, bool report, bool simulate) {
    if (report && simulate) {
        return "choose one of --report and --simulate";
    }
    if (!report && !simulate) {
        return "say --report FILE... or --simulate N";
    }
    if (report && s.files.empty()) {
        return "--report needs at least one permanence file";
    }
    if (simulate && !s.files.empty()) {
        return "--simulate reads no file, but '" + s.files.front() + "' was given";
    }
    if (report && s.sessions) {
        return "--sessions belongs to --simulate; each file is one session";
    }
    if (simulate && s.skipBad) {
        return "--skip-bad belongs to --report";
    }
    if (simulate && s.sessions && *s.sessions > s.simulateSpins) {
        return "--sessions cannot exceed the spins of --simulate";
    }
    if (s.fairTables && *s.fairTables != 0 && *s.fairTables < kLeastFairTables) {
        return "--fair-tables takes 0 (none) or at least " + std::to_string(kLeastFairTables);
    }
    if (s.plotPath && !isPlotFileName(*s.plotPath)) {
        return "--plot writes a .png or .svg file, not '" + *s.plotPath + "'";
    }
    return std::nullopt;
}

// A range check that leaves the help's option names plain.
template <typename Integer>
CLI::Validator range(Integer least, Integer most) {
    return CLI::Range(least, most).description("");
}

int usageError(std::ostream& err, const std::string& message) {
    err << kProgram << ": " << message << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
}

}  // namespace

std::variant<LabSettings, int> readLabCommandLine(const std::vector<std::string>& args,
                                                  std::ostream& out, std::ostream& err) {
    LabSettings settings;
    settings.threads = availableThreads();
    std::string systems = "favourite";

    CLI::App app(
        "Backtests permanence files (spin records) and simulates a fair single-zero\n"
        "wheel through the engine of Quintaro, and sets the result beside chance.",
        std::string(kProgram));
    app.set_version_flag("--version", std::string(kProgram) + " " + QUINTARO_VERSION);
    app.footer(std::string(kFooter));
    app.get_formatter()->column_width(22);

    bool report = false;
    app.add_flag("--report", report, "backtest the permanence files FILE..., each one session");
    auto* simulate = app.add_option("--simulate", settings.simulateSpins,
                                    "simulate N spins of a fair wheel, in sessions\n"
                                    "of a million spins unless --sessions says otherwise")
                         ->type_name("N")
                         ->check(range(std::int64_t{1}, kMostSpins));
    app.add_option("--systems", systems,
                   "betting systems: favourite, twins, third\n"
                   "(comma-separated) or all; default favourite")
        ->type_name("LIST");
    app.add_option("--balance", settings.initialBalance,
                   "initial balance of each session (default 1000)")
        ->type_name("UNITS");
    app.add_option("--sessions", settings.sessions, "share the simulated spins among K sessions")
        ->type_name("K")
        ->check(range(std::int64_t{1}, kMostSessions));
    app.add_option("--seed", settings.seed, "seed of the simulated and fair tables (default 1)")
        ->type_name("S");
    app.add_option("--fair-tables", settings.fairTables,
                   "fair tables for the chance view: 0 (none) or at\n"
                   "least 1000; default 1000 when that costs at most\n"
                   "200 million coups, else none")
        ->type_name("N")
        ->check(range(std::int64_t{0}, kMostFairTables));
    app.add_option("--threads", settings.threads, "threads to use (default: all cores)")
        ->type_name("T")
        ->check(range(1, kMostThreads));
    app.add_flag("--skip-bad", settings.skipBad, "skip bad values instead of refusing the file");
    app.add_flag("--json", settings.json, "print the report as JSON");
    app.add_option("--csv", settings.csvPath,
                   "write every coup to FILE as CSV; - for standard output")
        ->type_name("FILE");
    app.add_option("--plot", settings.plotPath,
                   "draw the balance over the coups to FILE (.png or .svg)")
        ->type_name("FILE");
    app.add_option("FILE", settings.files, "permanence files of --report; - for standard input")
        ->type_name("");

    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitDone;
    } catch (const CLI::CallForVersion&) {
        out << app.version() << '\n';
        return kExitDone;
    } catch (const CLI::ParseError& error) {
        return usageError(err, error.what());
    }
    if (const auto chosen = parseSystemChoice(systems)) {
        settings.systems = *chosen;
    } else {
        return usageError(
            err, "--systems takes favourite, twins, third (comma-separated) or all, not '" +
                     systems + "'");
    }
    settings.mode = report ? LabMode::Report : LabMode::Simulate;
    if (const auto problem = combinationProblem(settings, report, simulate->count() > 0)) {
        return usageError(err, *problem);
    }
    return settings;
}

}  // namespace quintaro::lab
