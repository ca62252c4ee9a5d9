#pragma once
// What the benchmarks print: min / median / worst decile / max of a series (the worst decile:
// nine in ten are at most this), and the ratios of two series taken pair by pair (so that a
// drift of the machine's speed meets both sides of a pair alike).

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

struct Spread {
    double min = 0, median = 0, worstDecile = 0, max = 0;
};

inline Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    size_t decile = (v.size() * 9 + 9) / 10 - 1;  // the ceiling of 90 %, counted from one
    return {v.front(), v[v.size() / 2], v[decile], v.back()};
}

// One line: "  what   min / median / worst decile / max unit".
inline void row(const char* what, const std::vector<double>& v, const char* unit, int decimals) {
    Spread s = spread(v);
    std::printf("  %-34s %*.*f / %*.*f / %*.*f / %*.*f %s\n", what, 8, decimals, s.min, 8, decimals, s.median, 8,
                decimals, s.worstDecile, 8, decimals, s.max, unit);
}

inline std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) r.push_back(a[i] / b[i]);
    return r;
}

}  // namespace bench
