/*
 * Expands seeds, ad modes and economies into a flat list of runs and plays each one in a child
 * process. A single-threaded loop keeps up to the given number of children going, polls them, and
 * reads a run's files into its entry of the list as soon as it ends. Only then are the series, the
 * CSV tables and the page made from that list. Children are tied to their runs by index, so the
 * list must keep its order and size while the loop is going. The command-line half checks its
 * texts while parsing, turns them into options in Run() and hands those to the same function.
 */
#include "app/SweepCommand.h"

#include <sched.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "app/ChildProcess.h"
#include "app/EconomyFile.h"
#include "app/SweepReport.h"
#include "app/SweepRun.h"
#include "app/SweepSeries.h"
#include "app/SweepTables.h"
#include "format/NumberText.h"

namespace {

// More runs than a sweep should take in one go; a typing slip ("1-1000000000") is refused, not started.
constexpr std::size_t mostSeeds = 100000;
// How often the sweep looks whether a run has ended; short beside the second a run takes.
constexpr auto lookEvery = std::chrono::milliseconds(5);

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// The cores this process may run on: the default number of jobs.
int Cores() {
    // The affinity mask counts just the cores this process was given, for instance under taskset,
    // where the machine's total would start too many jobs. If the call fails, the library's figure
    // is used; that may be 0 when unknown, hence the floor of 1.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A file that cannot be opened gives an empty text, not an error, so a caller cannot tell it from
// an empty file.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run's files in the runs folder: its CSV, what it printed and what it said.
struct RunFiles {
    std::filesystem::path csv;
    std::filesystem::path out;
    std::filesystem::path err;

    // The names follow from the run alone, so the same paths can be built again when the run ends
    // and need not be kept. Economy 0, mode watch and seed 7 give "economy1-watch-7.csv". A seed
    // or mode listed twice would make two runs share their files.
    RunFiles(const std::filesystem::path& folder, const SweepRun& run) {
        const std::string name =
            "economy" + std::to_string(run.economy + 1) + "-" + run.mode + "-" + std::to_string(run.seed);
        csv = folder / (name + ".csv");
        out = folder / (name + ".out.txt");
        err = folder / (name + ".err.txt");
    }
    void Remove() const {
        // With an error code a file that is missing or cannot be removed does not throw and end
        // the sweep; what stays merely keeps the runs folder from being empty.
        std::error_code ignored;
        for (const auto& file : {csv, out, err}) {
            std::filesystem::remove(file, ignored);
        }
    }
};

// "37 of 200 runs done, about 0:25 left", rewritten in place on a terminal.
class ProgressLine {
public:
    ProgressLine(std::ostream& stream, bool shown, std::size_t runs) : err(stream), show(shown), total(runs) {}

    void Update(std::size_t done, double elapsed) {
        if (!show) {
            return;
        }
        std::string left = "estimating the time left";
        // Before the first run has ended there is no mean to go by, and the division below would
        // be by zero.
        if (done > 0) {
            // Wall time per ended run, times the runs still to end. Jobs at work side by side are
            // already in that mean: 50 of 200 runs after 20 s make 0.4 s each, so 150 more take
            // about 60 s, shown as 1:00.
            const double seconds = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
            left = "about " + MinutesSeconds(seconds) + " left";
        }
        err << "\rsweep: " << done << " of " << total << " runs done, " << left << "   " << std::flush;
    }
    void Finish() {
        if (show) {
            err << "\n";
        }
    }

private:
    static std::string MinutesSeconds(double seconds) {
        // Rounded before it is split, so the seconds part stays below 60. Minutes are not carried
        // into hours: 3725 s reads 62:05.
        const long whole = std::lround(seconds);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", whole / 60, whole % 60);
        return buffer;
    }

    std::ostream& err;
    bool show;
    std::size_t total;
};

// What the tables call each economy: "defaults", or the file's name without its extension; the file's
// whole path where two would share a name.
std::vector<std::string> EconomyNames(const std::vector<std::optional<std::filesystem::path>>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) {
        names.push_back(file ? file->stem().string() : "defaults");
    }
    // The tables tell economies apart by these names. "a/fast.json" and "b/fast.json" are both
    // "fast" at first and become their whole paths; the same path given twice is still equal after
    // that, and the second then gets the suffix.
    if (names.size() == 2 && names[0] == names[1]) {
        for (std::size_t k = 0; k < 2; ++k) {
            names[k] = files[k] ? files[k]->string() : "defaults";
        }
        if (names[0] == names[1]) {
            names[1] += " (against)";
        }
    }
    return names;
}

bool WriteFile(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    std::ofstream out(file);
    out << text;
    // Closed before the check because buffered text may reach the disk only now; a full disk would
    // otherwise go unnoticed. A file that could not be opened fails the same check.
    out.close();
    if (!out) {
        err << "sweep: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSweepCommand(const SweepOptions& options, std::ostream& out, std::ostream& err) {
    // With 0 jobs the loop below would start nothing and wait for ever, and a negative number
    // would turn into a huge limit when cast to an unsigned type.
    if (options.seeds.empty() || options.modes.empty() || options.jobs < 1) {
        err << "sweep: give at least one seed, one ad mode and one job\n";
        return 2;
    }
    // The first entry is there even without a file, standing for the defaults, so a run's economy
    // number indexes this list and the names alike.
    std::vector<std::optional<std::filesystem::path>> economyFiles{options.economyFile};
    if (options.againstFile) {
        economyFiles.push_back(options.againstFile);
    }
    // The loaded economy is thrown away, as the children get the path. Loading it here reports a
    // bad file once, before any folder is made or run started.
    for (const auto& file : economyFiles) {
        if (file && !EconomyFile::Load(*file, "sweep", err)) {
            return 2;
        }
    }
    const std::vector<std::string> economies = EconomyNames(economyFiles);
    const std::filesystem::path runsFolder = options.outDir / "runs";
    std::error_code failed;
    std::filesystem::create_directories(runsFolder, failed);
    // The error code decides, not the returned bool, which is also false when the folder was there
    // already.
    if (failed) {
        err << "sweep: cannot make " << runsFolder.string() << ": " << failed.message() << "\n";
        return 2;
    }

    // Kept in the order of the tables: economy, mode, seed. Started seed by seed, so that the runs ended
    // at any moment are spread over every mode.
    std::vector<SweepRun> runs;
    for (std::size_t e = 0; e < economies.size(); ++e) {
        for (const std::string& mode : options.modes) {
            for (const std::uint64_t seed : options.seeds) {
                SweepRun run;
                run.seed = seed;
                run.mode = mode;
                run.economy = static_cast<int>(e);
                runs.push_back(run);
            }
        }
    }
    // A run's index is its series times the number of seeds, plus the place of its seed. With two
    // modes and three seeds the order of starting is 0, 3, 1, 4, 2, 5: the first seed of both
    // series, then the second, then the third.
    std::vector<std::size_t> startOrder;
    const std::size_t perSeries = options.seeds.size();
    for (std::size_t s = 0; s < perSeries; ++s) {
        for (std::size_t series = 0; series < runs.size() / perSeries; ++series) {
            startOrder.push_back(series * perSeries + s);
        }
    }

    const auto wallStart = WallClock::now();
    ProgressLine progress(err, options.showProgress, runs.size());
    progress.Update(0, 0);
    // Holds the run's index in the list; the process sits behind a pointer so that entries can
    // move when an earlier one is erased.
    struct Running {
        std::size_t run;
        std::unique_ptr<ChildProcess> process;
    };
    std::vector<Running> running;
    std::size_t next = 0;
    std::size_t done = 0;
    while (done < runs.size()) {
        // Fills every free slot before looking at the children, so at most the given number of
        // jobs is running at a time.
        while (next < startOrder.size() && running.size() < static_cast<std::size_t>(options.jobs)) {
            SweepRun& run = runs[startOrder[next]];
            const RunFiles files(runsFolder, run);
            const auto& economyFile = economyFiles[static_cast<std::size_t>(run.economy)];
            auto process = std::make_unique<ChildProcess>(
                options.program, run.Arguments(options.seconds, economyFile, files.csv), files.out, files.err);
            // One child that cannot be started ends the whole sweep, with no tables or report
            // written. The progress line is finished first so that the message gets a line of its
            // own.
            if (!process->Started()) {
                progress.Finish();
                err << "sweep: " << process->Error() << "\n";
                return 2;
            }
            running.push_back({startOrder[next], std::move(process)});
            ++next;
        }
        bool anyEnded = false;
        for (auto it = running.begin(); it != running.end();) {
            // No value means that the child is still running; a value is the status it ended with.
            const std::optional<int> status = it->process->Ended();
            if (!status) {
                ++it;
                continue;
            }
            SweepRun& run = runs[it->run];
            const RunFiles files(runsFolder, run);
            // Has to come before the files are removed, since the CSV is handed over as a path,
            // not as text.
            run.ReadResults(*status, ReadFile(files.out), ReadFile(files.err), files.csv);
            if (!run.Failed()) {
                files.Remove();
            }
            // Erasing gives the iterator to the next child, so this branch must not advance it as
            // well.
            it = running.erase(it);
            ++done;
            anyEnded = true;
        }
        // Sleeps only after a round in which nothing ended; otherwise the loop goes straight back
        // to fill the freed slots.
        if (anyEnded) {
            progress.Update(done, SecondsSince(wallStart));
        } else {
            std::this_thread::sleep_for(lookEvery);
        }
    }
    progress.Finish();
    std::filesystem::remove(runsFolder, failed);  // only once empty: failed runs keep their files there

    const std::vector<SweepSeries> series = SweepSeries::Of(runs, economies, options.modes);
    std::ostringstream runsCsv, progressCsv, milestonesCsv, report;
    SweepTables::WriteRuns(runs, economies, runsCsv);
    SweepTables::WriteProgress(series, progressCsv);
    SweepTables::WriteMilestones(series, milestonesCsv);
    std::vector<std::optional<std::string>> fileNames;
    for (const auto& file : economyFiles) {
        fileNames.push_back(file ? std::optional(file->string()) : std::nullopt);
    }
    SweepReport::Write(series, runs, {options.seconds, economies, fileNames}, report);
    // Stops at the first file that cannot be written and returns 2, even if every run went well;
    // files written before it stay.
    if (!WriteFile(options.outDir / "runs.csv", runsCsv.str(), err) ||
        !WriteFile(options.outDir / "progress.csv", progressCsv.str(), err) ||
        !WriteFile(options.outDir / "milestones.csv", milestonesCsv.str(), err) ||
        !WriteFile(options.outDir / "report.html", report.str(), err)) {
        return 2;
    }

    int failures = 0;
    for (const SweepRun& run : runs) {
        if (run.Failed()) {
            ++failures;
            err << "sweep: the run of seed " << run.seed << ", ads " << run.mode << ", economy "
                << economies[static_cast<std::size_t>(run.economy)] << " failed with exit status " << run.exit
                << "; it said:\n"
                << run.stderrTail << "\n";
        }
    }
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.1f", SecondsSince(wallStart));
    out << "sweep: " << runs.size() << " runs (" << failures << " failed) in " << wall << " s on " << options.jobs
        << " jobs; the report is " << (options.outDir / "report.html").string() << "\n";
    return failures > 0 ? 1 : 0;
}

std::optional<std::vector<std::uint64_t>> SweepCommandLine::ParseSeeds(const std::string& text) {
    // The whole text must be digits. An empty text fails, and so does a number too large for 64
    // bits, which from_chars reports as an error.
    const auto number = [](std::string_view digits, std::uint64_t& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
               error == std::errc() && end == digits.data() + digits.size();
    };
    std::vector<std::uint64_t> seeds;
    std::set<std::uint64_t> seen;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // Without a dash the item is both ends of its range: "5" gives first 5 and last 5. An
        // empty item, as after a trailing comma, fails as a number.
        const std::size_t dash = item.find('-');
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        // Compares the distance, not the count, since adding 1 to it could overflow for a range
        // over all 64-bit numbers. With 10 seeds taken 99990 are left: "11-100000" has the
        // distance 99989 and passes, "11-100001" has 99990 and is refused. The list never exceeds
        // the limit, so the right side cannot wrap.
        if (!number(item.substr(0, dash), first) ||
            !number(dash == std::string_view::npos ? item : item.substr(dash + 1), last) || last < first ||
            last - first >= mostSeeds - seeds.size()) {
            return std::nullopt;
        }
        // The end is tested after the seed is added and before counting on; a condition of seed <=
        // last would hold for ever if last were the largest 64-bit number.
        for (std::uint64_t seed = first;; ++seed) {
            if (!seen.insert(seed).second) {
                return std::nullopt;
            }
            seeds.push_back(seed);
            if (seed == last) {
                break;
            }
        }
        if (comma == std::string_view::npos) {
            return seeds;
        }
        rest = rest.substr(comma + 1);
    }
}

std::optional<std::vector<std::string>> SweepCommandLine::ParseModes(const std::string& text) {
    std::vector<std::string> modes;
    std::stringstream list(text);
    for (std::string mode; std::getline(list, mode, ',');) {
        if ((mode != "off" && mode != "watch" && mode != "skip") ||
            std::find(modes.begin(), modes.end(), mode) != modes.end()) {
            return std::nullopt;
        }
        modes.push_back(mode);
    }
    // getline gives no empty item after a final comma, so "off," has to be caught here. The test
    // for no modes comes first because back() needs a text that is not empty.
    if (modes.empty() || text.back() == ',') {
        return std::nullopt;
    }
    return modes;
}

// The options are bound to this object's own members, so it must stay where it is until the
// command line has been parsed. Program and jobs are set first, which leaves the number of cores
// in place when --jobs is not given.
CLI::App* SweepCommandLine::Add(CLI::App& app, const char* argv0) {
    options.program = ChildProcess::Self(argv0);
    options.jobs = Cores();
    CLI::App* command = app.add_subcommand(
        "sweep", "Run the player bot over many seeds and ad modes, one process per run, and write a report.");
    command->add_option("--seeds", seeds, "The seeds: a range (1-200), a list (1,5,9) or both (1-10,20); default 1-100")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // For CLI11 an empty string means that the text is accepted; anything else is the
                // error shown. The parsed list is dropped here, and Run() parses the text again.
                return ParseSeeds(text) ? ""
                                        : "must be seeds as 1-200 or 1,5,9 (whole numbers, each once, at most " +
                                              std::to_string(mostSeeds) + ")";
            },
            "SEEDS"));
    command->add_option("--ads", modes, "The ad modes, each a series of runs: off, watch, skip; default off,watch")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return ParseModes(text) ? "" : "must be ad modes from off, watch and skip, each once (off,watch)";
            },
            "MODES"));
    command->add_option("--seconds", options.seconds, "Seconds of play of each run, in frames of 1/60 s; default 7200")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                double value = 0;
                return ParseFiniteNumber(text, value) && value >= 0 && value <= 1e9
                           ? ""
                           : "must be a number of seconds from 0 to 1e9";
            },
            "SECONDS"));
    command->add_option("--economy", economyFile, "Run by the economy of this JSON file (default: the game's own)");
    command->add_option("--against", againstFile,
                        "Run the same runs by the economy of this file too, and set the two side by side");
    command->add_option("--out", outDir, "The folder the tables and report.html go to")->required();
    command->add_option("--jobs", options.jobs, "Runs at a time; default the number of cores")
        ->check(CLI::Range(1, 4096));
    return command;
}

int SweepCommandLine::Run() {
    // Dereferenced without a test: the validators have refused any text that does not parse, and
    // the defaults of both members do parse. Call this only after the command line was parsed.
    options.seeds = *ParseSeeds(seeds);
    options.modes = *ParseModes(modes);
    options.outDir = outDir;
    if (!economyFile.empty()) {
        options.economyFile = economyFile;
    }
    if (!againstFile.empty()) {
        options.againstFile = againstFile;
    }
    // Without a terminal the carriage returns would pile up in a log, so the progress line is left
    // out.
    options.showProgress = isatty(STDERR_FILENO) != 0;
    return RunSweepCommand(options, std::cout, std::cerr);
}
