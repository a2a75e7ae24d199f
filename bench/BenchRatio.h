#pragma once
// Runs registered Google Benchmark cases quietly and prints one line per performance target:
//   NAME ratio=R target=T ok|FAIL
// A ratio compares a measured case with its baseline case measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Target {
    std::string name;      // printed name
    std::string measured;  // benchmark case name
    std::string baseline;  // baseline case name, or "" to compare with `budgetNs`
    double limit;          // ratio at most this (or at least, when `atLeast`)
    double budgetNs = 0;
    bool atLeast = false;
};

class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration && r.aggregate_name != "median") continue;
            std::string name = r.benchmark_name();
            auto slash = name.find("_median");
            if (slash != std::string::npos) name = name.substr(0, slash);
            double ns = r.GetAdjustedRealTime();
            if (r.aggregate_name == "median" || !medians_.count(name)) medians_[name] = ns;
        }
    }
    // A name ending in "*" stands for every case it begins, and gives the best of them.
    double Get(const std::string& name) const {
        if (!name.empty() && name.back() == '*') {
            const std::string prefix = name.substr(0, name.size() - 1);
            double best = -1;
            for (const auto& [case_, ns] : medians_)
                if (case_.compare(0, prefix.size(), prefix) == 0 && (best < 0 || ns < best))
                    best = ns;
            return best;
        }
        auto it = medians_.find(name);
        return it == medians_.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> medians_;
};

// Returns the process exit code: 0 when every target holds.
inline int RunTargets(int argc, char** argv, const std::vector<Target>& targets) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5";
    std::string agg = "--benchmark_report_aggregates_only=true";
    args.push_back(reps.data());
    args.push_back(agg.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failures = 0;
    for (const auto& t : targets) {
        double m = reporter.Get(t.measured);
        double base = t.baseline.empty() ? t.budgetNs : reporter.Get(t.baseline);
        double ratio = (m > 0 && base > 0) ? m / base : -1;
        bool ok = ratio >= 0 && (t.atLeast ? ratio >= t.limit : ratio <= t.limit);
        if (!ok) ++failures;
        std::printf("%s ratio=%.4g target=%g %s\n", t.name.c_str(), ratio, t.limit,
                    ok ? "ok" : "FAIL");
        // The two figures behind a ratio, to tell which side moved when a ratio jumps.
        if (std::getenv("HAULROAD_BENCH_FIGURES"))
            std::printf("  %s: %.1f ns against %.1f ns\n", t.name.c_str(), m, base);
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

}  // namespace bench
