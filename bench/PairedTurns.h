#pragma once
// How the link benchmarks set the link against the bare round trips (BareLine.h) on a shared,
// noisy machine: each turn of the link is paired with a bare turn of the same commands right
// after it.

#include <algorithm>
#include <vector>

// The seconds of each pair of turns, the link's and the bare round trips' of the same commands:
// ratio_to_bare is the ratio of the sums; ratio_median, the median of the pairs' ratios, is not
// moved by a moment of load that hit one side of one pair on a shared machine.
class PairedTurns {
public:
    void Add(double linkSeconds, double bareSeconds)
    {
        link_ += linkSeconds;
        bare_ += bareSeconds;
        if (bareSeconds > 0) ratios_.push_back(linkSeconds / bareSeconds);
    }
    double LinkSeconds() const { return link_; }
    double BareSeconds() const { return bare_; }
    double Ratio() const { return bare_ > 0 ? link_ / bare_ : 0; }
    double MedianRatio() const
    {
        if (ratios_.empty()) return 0;
        std::vector<double> sorted = ratios_;
        std::sort(sorted.begin(), sorted.end());
        const size_t mid = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
    }

private:
    double link_ = 0;
    double bare_ = 0;
    std::vector<double> ratios_;
};
