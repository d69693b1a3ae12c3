/*
 * Turns the argument list into LabSettings, or into an exit status when the run should not go on.
 * CLI11 collects the options. Numeric options are first held as text in NumberOption entries and
 * converted afterwards with wholeNumber, so every bad number gets the same message with its range.
 * The systems list is parsed next, then the mode is set and combinationProblem checks the options
 * against each other. Help and version go to `out` with a done status. Every problem prints one
 * message to `err` and returns the usage status.
 */
#include "tools/lab/lab_command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>
#include <limits>

#include "tools/lab/balance_plot.h"
#include "tools/lab/parallel_for.h"

namespace quintaro::lab {
namespace {

constexpr std::string_view kProgram = "quintaro-lab";
// At most 2^50 spins may be simulated.
constexpr std::int64_t kMostSpins = std::int64_t{1} << 50;
constexpr int kMostThreads = 256;

constexpr std::string_view kFooter = R"(
A permanence file holds numbers 0 to 36 separated by commas, semicolons,
spaces or line ends; blank lines and '#' comments are allowed. A bad value such as 37 or 00
is reported with its line and column and the file is refused, unless
--skip-bad is given; a word or a binary byte ends the read of the file.

Every file is checked as data too: are the numbers uniform, does a number
repeat the one 1 to 50 spins before it more often than on a fair wheel, do as
many different numbers fall in 50 spins, and does a block of spins stand
twice? Then the result is set beside fair tables (does it beat a fair wheel?)
and beside the same numbers shuffled (does their order carry it?).

With --csv -, the CSV alone goes to standard output and the report to
standard error.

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
    // The checks run in this order and only the first failure is reported.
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
    if (simulate && s.shuffles) {
        return "--shuffles belongs to --report; a simulation has no record to shuffle";
    }
    // Standard input can be read only once, so "-" may appear at most once.
    if (std::ranges::count(s.files, std::string(kStandardStream)) > 1) {
        return "standard input (-) can be read only once";
    }
    // Each session needs at least one spin. Example: --simulate 10 --sessions 11 is refused.
    if (simulate && s.sessions && *s.sessions > s.simulateSpins) {
        return "--sessions cannot exceed the spins of --simulate";
    }
    for (const auto& [option, draws] :
         {std::pair{"--fair-tables", s.fairTables}, std::pair{"--shuffles", s.shuffles}}) {
        // An absent option or 0 passes; any other count must reach kLeastDraws.
        if (draws && *draws != 0 && *draws < kLeastDraws) {
            return std::string(option) + " takes 0 (none) or at least " +
                   std::to_string(kLeastDraws);
        }
    }
    // The extension must name a plot format, which later lets completeOutputs use the format
    // without checking.
    if (s.plotPath && !plotFormatOf(*s.plotPath)) {
        return "--plot writes a .png or .svg file, not '" + *s.plotPath + "'";
    }
    return std::nullopt;
}

// An option's value as a whole number from `least` to `most`, written in
// plain decimal digits (a minus sign only where negatives are allowed):
// nothing for "-1" where they are not, "1e6", "0x10" or a value out of range.
template <typename Integer>
std::optional<Integer> wholeNumber(const std::string& text, Integer least, Integer most) {
    Integer value{};
    const char* end = text.data() + text.size();
    const bool negativeAllowed = least < 0;
    // Explicit signs are refused. Without this, "-0" would parse as 0 and pass a range starting at
    // 0.
    if (text.empty() || (text.front() == '-' && !negativeAllowed) || text.front() == '+') {
        return std::nullopt;
    }
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Text must be used up. Example: "1e6" parses 1 and stops at 'e', and "0x10" parses 0 and
    // stops at 'x', so both are refused.
    if (error != std::errc() || at != end || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// An option given as text, and where its number goes once it is read.
struct NumberOption {
    const char* name;
    std::string text;
    // Stores the value in its target and reports success; it writes nothing when the text is not a
    // valid number in range.
    std::function<bool(const std::string&)> read;
    // The allowed range as text, used in the error message.
    std::string range;
};

// The lambda keeps a reference to `target`, which must outlive the option; here every target is a
// field of the local settings. Integer is deduced from `least` and `most`, so their types choose
// the range and parse type.
template <typename Integer, typename Target>
NumberOption numberOption(const char* name, Target& target, Integer least, Integer most) {
    return {name,
            {},
            [&target, least, most](const std::string& text) {
                const auto value = wholeNumber<Integer>(text, least, most);
                if (value) {
                    target = *value;
                }
                return value.has_value();
            },
            std::to_string(least) + " to " + std::to_string(most)};
}

int usageError(std::ostream& err, const std::string& message) {
    err << kProgram << ": " << message << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
}

}  // namespace

std::variant<LabSettings, int> readLabCommandLine(const std::vector<std::string>& args,
                                                  std::ostream& out, std::ostream& err) {
    LabSettings settings;
    // The default is set before parsing so that --threads can replace it.
    settings.threads = availableThreads();
    std::string systems = "favourite";

    CLI::App app(
        "Backtests permanence files (spin records) and simulates a fair single-zero\n"
        "wheel through the engine of Quintaro, and sets the result beside chance.",
        std::string(kProgram));
    app.set_version_flag("--version", std::string(kProgram) + " " + QUINTARO_VERSION);
    app.footer(std::string(kFooter));
    // Option names get a column 22 characters wide in the help.
    app.get_formatter()->column_width(22);

    bool report = false;
    app.add_flag("--report", report, "backtest the permanence files FILE..., each one session");
    // A deque keeps its elements in place, where CLI11 writes their texts.
    std::deque<NumberOption> numbers;
    const auto addNumber = [&](NumberOption option, const std::string& help,
                               const std::string& typeName) {
        numbers.push_back(std::move(option));
        // CLI11 keeps the address of `text` and writes the option's raw text there.
        app.add_option(numbers.back().name, numbers.back().text, help)->type_name(typeName);
    };
    addNumber(numberOption("--simulate", settings.simulateSpins, std::int64_t{1}, kMostSpins),
              "simulate N spins of a fair wheel, in sessions\n"
              "of a million spins unless --sessions says otherwise",
              "N");
    app.add_option("--systems", systems,
                   "betting systems: favourite, twins, third\n"
                   "(comma-separated) or all; default favourite")
        ->type_name("LIST");
    addNumber(
        numberOption("--balance", settings.initialBalance, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max()),
        "initial balance of each session (default 1000)", "UNITS");
    addNumber(numberOption("--sessions", settings.sessions, std::int64_t{1}, kMostSessions),
              "share the simulated spins among K sessions", "K");
    addNumber(numberOption("--seed", settings.seed, std::uint64_t{0},
                           std::numeric_limits<std::uint64_t>::max()),
              "seed of the fair tables, shuffles and simulations\n(default 1)", "S");
    addNumber(numberOption("--fair-tables", settings.fairTables, std::int64_t{0}, kMostDraws),
              "the most fair tables to weigh the result against:\n"
              "0 (none) or at least 100; default 1000 for a\n"
              "backtest, none for a simulation",
              "N");
    addNumber(numberOption("--shuffles", settings.shuffles, std::int64_t{0}, kMostDraws),
              "the most shuffles of the record to weigh the\n"
              "result against: 0 (none) or at least 100;\ndefault 1000",
              "N");
    // The bounds are plain int, so --threads is parsed as int.
    addNumber(numberOption("--threads", settings.threads, 1, kMostThreads),
              "threads to use (default: all cores)", "T");
    app.add_flag("--skip-bad", settings.skipBad, "skip bad values instead of refusing the file");
    app.add_flag("--json", settings.json, "print the report as JSON");
    app.add_option("--csv", settings.csvPath,
                   "write every coup to FILE as CSV; - for standard\n"
                   "output, the report then going to standard error")
        ->type_name("FILE");
    app.add_option("--plot", settings.plotPath,
                   "draw the balance over the coups to FILE (.png or .svg)")
        ->type_name("FILE");
    // The remaining positional arguments are the files.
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
        // Every other CLI11 parse error becomes a usage error with CLI11's message.
        return usageError(err, error.what());
    }
    // The systems list is checked only after parsing, with its own message.
    if (const auto chosen = parseSystemChoice(systems)) {
        settings.systems = *chosen;
    } else {
        return usageError(
            err, "--systems takes favourite, twins, third (comma-separated) or all, not '" +
                     systems + "'");
    }
    for (const NumberOption& number : numbers) {
        // Only options given on the command line are converted; the others keep their defaults.
        // The first bad one ends the read.
        if (app.count(number.name) > 0 && !number.read(number.text)) {
            return usageError(err, std::string(number.name) + " takes a whole number from " +
                                       number.range + ", not '" + number.text + "'");
        }
    }
    // --report alone sets the mode here; conflicting or missing modes are refused just below.
    settings.mode = report ? LabMode::Report : LabMode::Simulate;
    if (const auto problem = combinationProblem(settings, report, app.count("--simulate") > 0)) {
        return usageError(err, *problem);
    }
    return settings;
}

}  // namespace quintaro::lab
