#pragma once

// Runs benchmarks in random interleaved order and keeps the median real time of each, for the
// ratios a benchmark prints at the end.

#include <map>
#include <string>

// Hands the command line to the benchmark library with random interleaving switched on, so that
// a busy spell on a shared machine does not fall on one case alone; arguments given on the
// command line still win.
void initializeInterleaved(int argc, char** argv);

// The median real time of each benchmark, by its function name and, when it takes arguments,
// "/" and them as the library writes them: "ours", "openAdvanced/keys:20/long:1".
using Medians = std::map<std::string, double>;

// Runs the benchmarks the command line selects, printing them as the console reporter does,
// shuts the library down and returns the medians of those that ran with repetitions.
Medians runKeepingMedians();
