#pragma once
// Integrated loudness as broadcast meters measure it (K-weighted, 400 ms blocks every 100 ms,
// gated at -70 LUFS and 10 LU below the first mean), for 44.1 kHz stereo. Plain C++17, header
// only: the mix report and the mix test measure with the same meter.

#include <cmath>
#include <cstddef>
#include <vector>

namespace loudness {
inline constexpr double kMeterRate = 44100;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two filters of the loudness meter's K-weighting, designed for the sample rate.
inline Biquad shelf() {
    double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(M_PI * f0 / kMeterRate), vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
inline Biquad highpass() {
    double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(M_PI * f0 / kMeterRate), a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Takes stereo frames one after the other and keeps only the power of each 100 ms, so it can
// measure a long stretch frame by frame.
class Meter {
public:
    void add(double left, double right) {
        double l = hl_.run(sl_.run(left)), r = hr_.run(sr_.run(right));
        sum_ += l * l + r * r;
        if (++inHop_ == kHop) hops_.push_back(sum_), sum_ = 0, inHop_ = 0;
    }
    // Integrated loudness in LUFS of what was added (-inf for silence or less than 400 ms).
    double integrated() const {
        std::vector<double> blocks;
        for (size_t s = 0; s + 4 <= hops_.size(); ++s)
            blocks.push_back((hops_[s] + hops_[s + 1] + hops_[s + 2] + hops_[s + 3]) / (4.0 * kHop));
        auto lufs = [](double z) { return -0.691 + 10 * std::log10(z); };
        auto gatedMean = [&](double gate) {
            double sum = 0;
            int count = 0;
            for (double z : blocks)
                if (z > 0 && lufs(z) > gate) sum += z, ++count;
            return count ? sum / count : 0.0;
        };
        double first = gatedMean(-70);
        if (first <= 0) return -INFINITY;
        double second = gatedMean(lufs(first) - 10);
        return second > 0 ? lufs(second) : -INFINITY;
    }

private:
    static constexpr int kHop = 4410;  // 100 ms; a block is four hops
    Biquad sl_ = shelf(), hl_ = highpass(), sr_ = shelf(), hr_ = highpass();
    std::vector<double> hops_;
    double sum_ = 0;
    int inHop_ = 0;
};

// Integrated loudness in LUFS of a stereo signal at 44.1 kHz (-inf for silence).
inline double integrated(const std::vector<double>& left, const std::vector<double>& right) {
    Meter m;
    for (size_t i = 0; i < left.size(); ++i) m.add(left[i], right[i]);
    return m.integrated();
}
}  // namespace loudness
