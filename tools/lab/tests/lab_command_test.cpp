// The lab as a person runs it: command lines in, report, messages, CSV and
// plot out.

#include "tools/lab/lab_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/support/seeded_random.h"
#include "tests/support/test_folder.h"

namespace quintaro::lab {
namespace {

namespace fs = std::filesystem;

// One in-process run of the lab: the status runLab returned and all it wrote to standard output
// and standard error.
struct LabRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the lab inside the test process, with string streams for its two outputs. A test sees
// exactly the text a person would see, without starting a program.
LabRun runLabWith(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runLab(args, out, err);
    return {code, out.str(), err.str()};
}

// Gives each test its own folder for the spin files it feeds the lab and for the outputs the lab
// writes.
class LabCommandFiles : public ::testing::Test {
protected:
    // Returns the path of `name` in the test's folder and writes `content` there first. With no
    // content nothing is created, so the path names a file that does not exist yet. Outputs such
    // as a CSV need this so a test can check whether the lab made the file, and create_symlink or
    // create_hard_link need it too, since each makes its target itself.
    [[nodiscard]] std::string file(const std::string& name, const std::string& content = {}) const {
        const fs::path path = m_folder.path() / name;
        if (!content.empty()) {
            std::ofstream(path) << content;
        }
        return path.string();
    }

private:
    // The folder that every path from file() lies in.
    testing::TestFolder m_folder{"quintaro-lab"};
};

// The sample record's path, taken from a macro. The report quotes it back exactly as it was given.
const std::string kSample = QUINTARO_LAB_SAMPLE;

TEST(LabCommand, reportsTheSampleAsJson) {
    // With both counts at 0 no test of chance is drawn, and the report must say why instead of
    // giving numbers.
    const LabRun run =
        runLabWith({"--report", kSample, "--json", "--fair-tables", "0", "--shuffles", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["kind"], "backtest");
    EXPECT_EQ(report["sources"], nlohmann::json::array({kSample}));
    EXPECT_EQ(report["systems"], nlohmann::json::array({"favourite"}));
    EXPECT_EQ(report["figures"]["spins"], 1461);
    // The net result is worked out from the two totals, so the report's figures have to agree with
    // one another.
    EXPECT_EQ(report["figures"]["net"], report["figures"]["unitsWon"].get<std::int64_t>() -
                                            report["figures"]["unitsStaked"].get<std::int64_t>());
    EXPECT_EQ(report["chance"]["fairTables"]["drawn"], 0);
    EXPECT_EQ(report["chance"]["fairTables"]["whyNotRun"], "switched off with --fair-tables 0");
    EXPECT_EQ(report["chance"]["shuffles"]["drawn"], 0);
    // The sample passes every data check and draws no warning, so standard error stays empty.
    EXPECT_TRUE(report["failedChecks"].empty());
    EXPECT_TRUE(run.err.empty()) << run.err;
}

// The README's "Backtesting" section shows this report; a change of the
// engine or the lab that changes it must change the README too.
TEST(LabCommand, printsTheReportTheReadmeShowsForTheSample) {
    // The expected text is the report exactly as the README shows it, read whole into one string.
    std::ifstream in(QUINTARO_LAB_README_REPORT);
    const std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LabRun run = runLabWith({"--report", kSample});
    ASSERT_EQ(run.exitCode, 0);
    // The lab prints the sample's path as it was passed, while the README shows it as typed from
    // the repository root. Every occurrence is rewritten before the two texts are compared; each
    // search starts again from the beginning of the output.
    const std::string asTyped = "tools/lab/samples/bitcasino-1.txt";
    for (std::size_t at = run.out.find(kSample); at != std::string::npos;
         at = run.out.find(kSample)) {
        run.out.replace(at, kSample.size(), asTyped);
    }
    EXPECT_EQ(run.out, shown);
}

// Only the text report is checked here; fair tables are off so that their line reads the same on
// every run.
TEST_F(LabCommandFiles, alignsTheValuesOfTheTextReportInOneColumn) {
    const LabRun run = runLabWith({"--report", kSample, "--fair-tables", "0"});
    ASSERT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    std::string line;
    std::set<std::size_t> valueEnds;
    int rows = 0;
    while (std::getline(lines, line)) {
        // Report rows are the lines indented by two spaces; headings and the verdict are not
        // indented.
        if (line.starts_with("  ")) {
            // A value ends at the first run of three spaces found from column 36 on, or at the end
            // of the line if there is none. If all 32 rows give the same offset, their values end
            // in one column.
            const std::size_t end = line.find("   ", 36);
            valueEnds.insert(end == std::string::npos ? line.size() : end);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 32);
    EXPECT_EQ(valueEnds.size(), 1U) << run.out;
    EXPECT_NE(run.out.find("switched off with --fair-tables 0"), std::string::npos);
}

TEST_F(LabCommandFiles, refusesAFileWithBadValuesAndSaysWhere) {
    const std::string bad = file("bad.txt", "1,2,37\n# comment\n00, 5\n");
    const std::string csv = file("coups.csv");
    const LabRun run = runLabWith({"--report", bad, "--csv", csv});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, bad + ": line 1, column 5: '37' is not a number from 0 to 36\n" + bad +
                           ": line 3, column 1: '00' is not a number from 0 to 36\n" + bad +
                           ": refused: 2 bad values (--skip-bad skips them)\n");
    // The CSV path was never created by file(), so its absence shows the lab wrote nothing once it
    // refused the file.
    EXPECT_FALSE(fs::exists(csv));
}

// A word or a binary byte means the file is no spin record: it is read no
// further, and skipping bad values does not help.
TEST_F(LabCommandFiles, refusesAFileThatHoldsNoNumbersAtItsPlace) {
    const std::string text = file("text.txt", "1,2\nRed 3\n4\n");
    const LabRun run = runLabWith({"--report", text, "--skip-bad"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, text +
                           ": line 2, column 1: 'Red' is not a number; the file is read no "
                           "further\n" +
                           text + ": refused: not read to its end\n");
}

TEST_F(LabCommandFiles, skipsBadValuesWhenAsked) {
    // Skipping drops '37' and '00' and keeps 1, 2 and 5: three spins and two skipped values.
    const std::string bad = file("bad.txt", "1,2,37\n00, 5\n");
    const LabRun run = runLabWith({"--report", bad, "--skip-bad", "--json"});
    ASSERT_EQ(run.exitCode, 0);
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["skippedValues"], 2);
    EXPECT_EQ(report["figures"]["spins"], 3);
    EXPECT_NE(run.err.find(bad + ": skipped 2 bad values"), std::string::npos);
}

TEST_F(LabCommandFiles, warnsAboutSuspiciousRecordsButUsesThem) {
    // 5, then eight 9s, then 4 make ten spins. The run of eight draws a warning but every spin
    // still counts.
    const std::string odd = file("odd.txt", "5\n9 9 9 9 9 9 9 9\n4\n");
    const LabRun run = runLabWith({"--report", odd, "--json", "--fair-tables", "0"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["figures"]["spins"], 10);
    EXPECT_EQ(run.err, odd + ": warning: line 2, column 1: 9 falls 8 times in a row\n");
}

TEST_F(LabCommandFiles, playsEachFileAsASessionOfItsOwn) {
    // Each file is played as its own session: two sessions of 8 spins, 16 spins in all.
    const std::string a = file("a.txt", "1 2 3 4 5 6 7 3");
    const std::string b = file("b.txt", "1 2 3 4 5 6 7 8");
    const LabRun run = runLabWith({"--report", a, b, "--json", "--fair-tables", "0"});
    ASSERT_EQ(run.exitCode, 0);
    const auto figures = nlohmann::json::parse(run.out)["figures"];
    EXPECT_EQ(figures["sessions"], 2);
    EXPECT_EQ(figures["spins"], 16);
    EXPECT_EQ(figures["finalBalance"]["mean"], 1000.0);
    EXPECT_TRUE(run.err.empty()) << run.err;
}

// The same file given twice, by its name or through a link, counts twice:
// the user hears of it, and the data check finds its spins twice.
TEST_F(LabCommandFiles, warnsAboutTheSameFileGivenTwice) {
    // Sixteen spins. Through the symlink the same file is read a second time; the warning names
    // the second mention, and the repeated-block check finds all 16 spins again under that name.
    const std::string a = file("a.txt", "1 2 3 4 5 6 7 3 9 9 12 17 31 5 0 22");
    const std::string link = file("link.txt");
    // link.txt was not written by file(), so create_symlink can make it.
    fs::create_symlink(a, link);
    const LabRun run = runLabWith({"--report", a, link, "--json", "--fair-tables", "0"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "quintaro-lab: warning: " + link +
                           " is given twice; its spins count as two sessions\n");
    const auto blocks = nlohmann::json::parse(run.out)["repeatedBlocks"];
    EXPECT_EQ(blocks["length"], 16);
    EXPECT_EQ(blocks["second"]["source"], link);
}

TEST_F(LabCommandFiles, writesEveryCoupToTheCsv) {
    // Three hundred simulated spins with every system ticked and a starting balance of 50. The CSV
    // gets a header line and then one row per coup.
    const std::string csv = file("coups.csv");
    const LabRun run = runLabWith({"--simulate", "300", "--systems", "all", "--csv", csv, "--json",
                                   "--fair-tables", "0", "--balance", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "session,coup,number,stake,win,balance,board");
    std::vector<std::string> rows;
    while (std::getline(in, line)) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 300U);
    EXPECT_TRUE(rows.front().starts_with("1,1,")) << rows.front();
    // Cutting off the last field, the board, leaves the row ending in its balance. That balance
    // must equal the reported mean final balance.
    const std::string lastBalance = rows.back().substr(0, rows.back().rfind(','));
    const auto final = nlohmann::json::parse(run.out)["figures"]["finalBalance"]["mean"];
    EXPECT_TRUE(lastBalance.ends_with("," + std::to_string(final.get<std::int64_t>())))
        << rows.back();
}

TEST_F(LabCommandFiles, drawsThePlotAsPngOrSvg) {
    // Both plot paths start out not existing, so any file found afterwards was written by the lab.
    const std::string png = file("balance.png");
    const std::string svg = file("balance.svg");
    ASSERT_EQ(runLabWith({"--report", kSample, "--plot", png, "--fair-tables", "0"}).exitCode, 0);
    const QImage image(QString::fromStdString(png));
    // A PNG plot is drawn at 960 by 560 pixels, whatever the record.
    EXPECT_EQ(image.size(), QSize(960, 560));
    // With 100 fair tables the SVG also draws their percentile band, and its legend names the
    // band.
    ASSERT_EQ(runLabWith({"--simulate", "300", "--plot", svg, "--fair-tables", "100"}).exitCode, 0);
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("fair tables, 2.5th to 97.5th percentile ("), std::string::npos);
}

// A simulation's spins are a fair wheel's: it is weighed against fair tables
// only when asked, and never against shuffles.
TEST(LabCommand, playsNoFairTablesForASimulationUnlessAsked) {
    // No --fair-tables option is given, so the defaults for a simulation apply to both tests of
    // chance.
    const LabRun run = runLabWith({"--simulate", "2000", "--json"});
    ASSERT_EQ(run.exitCode, 0);
    const auto chance = nlohmann::json::parse(run.out)["chance"];
    EXPECT_EQ(chance["fairTables"]["drawn"], 0);
    EXPECT_EQ(chance["fairTables"]["whyNotRun"],
              "a simulation plays fair tables itself; ask for them with --fair-tables 1000");
    EXPECT_EQ(chance["shuffles"]["whyNotRun"],
              "a simulation's spins are in chance's order already");
}

// An output that is an input, by name or through a link, is refused before
// anything runs, and the input stays as it was.
TEST_F(LabCommandFiles, refusesAnOutputThatWouldWriteOverAnInput) {
    // A hard link is the same file under a second name, so the lab has to compare the files
    // themselves, not only their names.
    const std::string input = file("spins.txt", "1 2 3 4 5 6 7 8 9\n");
    const std::string hardLink = file("hard.csv");
    fs::create_hard_link(input, hardLink);
    struct Clash {
        std::vector<std::string> args;
        std::string message;
    };
    // Builds the message expected when --csv names the input under some path.
    const auto writesOver = [&input](const std::string& output) {
        std::string message = "--csv ";
        return message.append(output).append(" would write over the input ").append(input);
    };
    // Three clashes: the input by its own name, the input through its hard link, and two outputs
    // that name one file.
    for (const Clash& clash : {Clash{{"--csv", input}, writesOver(input)},
                               Clash{{"--csv", hardLink}, writesOver(hardLink)},
                               Clash{{"--csv", file("same.png"), "--plot", file("same.png")},
                                     "--csv and --plot name the same file " + file("same.png")}}) {
        std::vector<std::string> args = {"--report", input, "--fair-tables", "0"};
        args.insert(args.end(), clash.args.begin(), clash.args.end());
        const LabRun run = runLabWith(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        // rfind from position 0 only matches at the start, so standard error must begin with the
        // message.
        EXPECT_EQ(run.err.rfind("quintaro-lab: " + clash.message, 0), 0U) << run.err;
    }
    // The input still holds its nine spins, so nothing was opened for writing before the refusal.
    std::ifstream in(input);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1 2 3 4 5 6 7 8 9\n");
}

// Spins that repeat the numbers 4 to 7 spins before them more often than a
// fair wheel lift the favourite game, which bets recent numbers: the verdict
// blames the order of the data and names the failed checks. The same spins
// shuffled keep how often each number falls, fail no check and lie within
// chance.
TEST_F(LabCommandFiles, blamesAResultThatTheOrderCarriesOnTheData) {
    // Fixed seed 41 makes the same 6000 spins on every run. After the first eight spins, about a
    // quarter of spins copy the number 4 to 7 spins back: index size-4 minus below(4) lies 4 to 7
    // back. All other spins are uniform over 0 to 36.
    testing::SeededRandom random(41);
    std::vector<int> spins;
    for (int i = 0; i < 6000; ++i) {
        // The guard of more than seven spins keeps the look-back of up to seven inside the vector.
        const bool repeat = spins.size() > 7 && random.below(100) < 25;
        spins.push_back(repeat ? spins[spins.size() - 4 - random.below(4)]
                               : static_cast<int>(random.below(37)));
    }
    std::string text;
    for (const int n : spins) {
        text += std::to_string(n) + "\n";
    }
    const std::vector<std::string> options = {"--json", "--fair-tables", "200", "--shuffles",
                                              "200"};
    std::vector<std::string> args = {"--report", file("biased.txt", text)};
    args.insert(args.end(), options.begin(), options.end());
    const auto biased = nlohmann::json::parse(runLabWith(args).out);
    const std::string verdict = biased["verdict"];
    EXPECT_NE(verdict.find("better than chance"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("the order of these numbers carries it"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("That is the data, not the favourite game"), std::string::npos);
    EXPECT_NE(verdict.find("repeats 4 spins back"), std::string::npos) << verdict;
    // The favourite game scores above every one of the 200 shuffles of these spins, so the
    // percentile is shown only as a bound.
    EXPECT_EQ(biased["chance"]["shuffles"]["percentileShown"], "> 99.5");

    // A Fisher–Yates shuffle with the same generator. It keeps how often each number falls but
    // breaks the 4-to-7 repeats.
    for (std::size_t i = spins.size(); i > 1; --i) {
        std::swap(spins[i - 1], spins[random.below(i)]);
    }
    text.clear();
    for (const int n : spins) {
        text += std::to_string(n) + "\n";
    }
    // args[1] is the file after --report, so the second run uses the same options on the shuffled
    // spins.
    args[1] = file("shuffled.txt", text);
    const auto shuffled = nlohmann::json::parse(runLabWith(args).out);
    EXPECT_TRUE(shuffled["failedChecks"].empty()) << shuffled["failedChecks"];
    EXPECT_EQ(shuffled["verdict"].get<std::string>().rfind("The result lies within", 0), 0U)
        << shuffled["verdict"];
}

// A row for FewBets: a name, the spins as text, and the verdict sentence expected for them.
struct VerdictCase {
    std::string name;
    std::string spins;
    std::string verdict;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs the folder fixture for its spin file and a VerdictCase for each row.
class FewBets : public LabCommandFiles, public ::testing::WithParamInterface<VerdictCase> {};

// A handful of bets tells nothing, however the fair tables came out; with no
// bet there is no percentile to give.
TEST_P(FewBets, areNotJudged) {
    const VerdictCase& c = GetParam();
    // 100 fair tables are drawn, so the verdict declines to judge even with a test of chance at
    // hand.
    const LabRun run = runLabWith({"--report", file("few.txt", c.spins), "--fair-tables", "100"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Verdict: " + c.verdict + "\n"), std::string::npos) << run.out;
}

// "1 1 1 1" places no bet at all. Ten spins, 1 to 10, stake 29 units, below the 370 the lab needs
// before it judges.
INSTANTIATE_TEST_SUITE_P(
    Records, FewBets,
    ::testing::Values(VerdictCase{"noBet", "1 1 1 1",
                                  "No bet was placed, so there is nothing to judge."},
                      VerdictCase{"aFewUnits", "1 2 3 4 5 6 7 8 9 10",
                                  "Too few bets to judge: 29 units staked, and at least 370 are "
                                  "needed to tell a result from chance."}),
    [](const auto& row) { return row.param.name; });

// Four equal spins place no bet, so both percentiles are null, not zero.
TEST_F(LabCommandFiles, givesNoPercentileWithoutABet) {
    const LabRun run = runLabWith({"--report", file("none.txt", "1 1 1 1"), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto chance = nlohmann::json::parse(run.out)["chance"];
    EXPECT_TRUE(chance["fairTables"]["percentile"].is_null());
    EXPECT_TRUE(chance["shuffles"]["percentile"].is_null());
}

// With several systems ticked the systems together come first, then each
// alone, in its own words and with its own test of chance.
TEST(LabCommand, judgesEachSystemAloneAfterThemTogether) {
    // With all systems ticked, the verdict section gets one indented line per system. The lines
    // use the names the report prints.
    const LabRun run = runLabWith(
        {"--report", kSample, "--systems", "all", "--fair-tables", "100", "--shuffles", "100"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t verdict = run.out.find("Verdict: ");
    ASSERT_NE(verdict, std::string::npos);
    const std::string lines = run.out.substr(verdict);
    EXPECT_NE(lines.find("\n  Quintaro alone: "), std::string::npos) << lines;
    EXPECT_NE(lines.find("\n  Zwillinge verfolgen alone: "), std::string::npos) << lines;
    EXPECT_NE(lines.find("\n  2/3 Gesetz alone: "), std::string::npos) << lines;
    // Besides the verdict lines, the report has a section for each system alone.
    EXPECT_NE(run.out.find("\nEach system alone\n"), std::string::npos);
}

// A command line that must be refused and the message that names what is wrong with it.
struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.message;
}

// One row per faulty command line.
class LabCommandLineErrors : public ::testing::TestWithParam<UsageCase> {};

// A usage error exits with 2, not the 1 of a bad file. It writes nothing to standard output and
// ends with a pointer to --help.
TEST_P(LabCommandLineErrors, exitWithTwoAndSayWhatIsWrong) {
    const LabRun run = runLabWith(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "quintaro-lab: " + GetParam().message + "\nTry 'quintaro-lab --help'.\n");
}

// Numbers must be plain decimal digits within range. '1e6', '+2' and '-1' are refused, as is one
// past the top of a range. A file is refused with --simulate, and two modes cannot be combined.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LabCommandLineErrors,
    ::testing::Values(
        UsageCase{{"--report"}, "--report needs at least one permanence file"},
        UsageCase{{"--json"}, "say --report FILE... or --simulate N"},
        UsageCase{{"--simulate", "0"},
                  "--simulate takes a whole number from 1 to 1125899906842624, not '0'"},
        UsageCase{{"--simulate", "1e6"},
                  "--simulate takes a whole number from 1 to 1125899906842624, not '1e6'"},
        UsageCase{{"--simulate", "5", "--seed", "-1"},
                  "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
        UsageCase{{"--simulate", "5", "--seed", "18446744073709551616"},
                  "--seed takes a whole number from 0 to 18446744073709551615, not "
                  "'18446744073709551616'"},
        UsageCase{{"--simulate", "5", "--seed", "1e23"},
                  "--seed takes a whole number from 0 to 18446744073709551615, not '1e23'"},
        UsageCase{{"--simulate", "5", "--threads", "+2"},
                  "--threads takes a whole number from 1 to 256, not '+2'"},
        UsageCase{{"--simulate", "10", "a.txt"}, "--simulate reads no file, but 'a.txt' was given"},
        UsageCase{{"--simulate", "10", "--report", "a.txt"},
                  "choose one of --report and --simulate"},
        UsageCase{{"--report", "a.txt", "--sessions", "2"},
                  "--sessions belongs to --simulate; each file is one session"},
        UsageCase{{"--simulate", "5", "--sessions", "6"},
                  "--sessions cannot exceed the spins of --simulate"},
        UsageCase{{"--simulate", "5", "--fair-tables", "99"},
                  "--fair-tables takes 0 (none) or at least 100"},
        UsageCase{{"--report", "a.txt", "--shuffles", "5"},
                  "--shuffles takes 0 (none) or at least 100"},
        UsageCase{{"--simulate", "5", "--shuffles", "100"},
                  "--shuffles belongs to --report; a simulation has no record to shuffle"},
        UsageCase{{"--report", "-", "-"}, "standard input (-) can be read only once"},
        UsageCase{
            {"--simulate", "5", "--systems", "twins,zero"},
            "--systems takes favourite, twins, third (comma-separated) or all, not 'twins,zero'"},
        UsageCase{{"--simulate", "5", "--plot", "balance.jpg"},
                  "--plot writes a .png or .svg file, not 'balance.jpg'"},
        UsageCase{{"--simulate", "5", "--balance", "2147483648"},
                  "--balance takes a whole number from -2147483648 to 2147483647, not "
                  "'2147483648'"},
        UsageCase{{"--simulate", "5", "--csv"}, "--csv: 1 required FILE missing"},
        UsageCase{{"--simulate", "5", "--trace"},
                  "The following argument was not expected: --trace"}));

}  // namespace
}  // namespace quintaro::lab
