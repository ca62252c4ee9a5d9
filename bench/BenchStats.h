#pragma once
// What the benchmarks print: min / median / max of a series, and the ratios of two series taken
// pair by pair (so that a drift of the machine's speed meets both sides of a pair alike).

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// One line: "  what   min / median / max unit".
inline void row(const char* what, const std::vector<double>& v, const char* unit, int decimals) {
    Spread s = spread(v);
    std::printf("  %-34s %*.*f / %*.*f / %*.*f %s\n", what, 8, decimals, s.min, 8, decimals, s.median, 8, decimals,
                s.max, unit);
}

inline std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) r.push_back(a[i] / b[i]);
    return r;
}

}  // namespace bench
