/*
 * Keeps medians by sitting in for the console reporter: the library hands each batch of results to
 * ReportRuns, which stores the error-free medians and then prints the batch as usual, so
 * initializeInterleaved has to run first and runKeepingMedians, which shuts the library down,
 * last.
 */
#include "MedianRun.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred)
                medians[medianKey(run.run_name)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Medians medians;

private:
    // Leaves out the repetitions and the time type, which the full name carries as well.
    static std::string medianKey(const benchmark::BenchmarkName& name) {
        return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
    }
};

} // namespace

void initializeInterleaved(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Goes in just behind the program name, because the library lets a later setting of the same
    // flag replace an earlier one.
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

Medians runKeepingMedians() {
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}
