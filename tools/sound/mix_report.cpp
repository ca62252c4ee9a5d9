// Measures a recording of the game's mix: raw signed 16-bit little-endian stereo at 44.1 kHz,
// as SDL's disk audio driver writes it.
//
//   mix_report FILE.raw [FROM_S [TO_S]]
//
// Prints one "key value" line each:
//   seconds           length measured
//   peak_dbfs         the largest sample
//   full_scale        samples at full scale (±32767 or -32768): clipping
//   clip_windows      100 ms windows holding at least one of them, of all windows
//   max_step          the largest step between neighbouring samples, as a fraction of full scale
//   clicks            discontinuities: a step of at least 0.02 of full scale that is at least
//                     four times every other step within 1.5 ms on either side (a channel cut
//                     off mid-wave, or a sound switched on at a loud point)
//   max_click         the largest such step
//   loudness_lufs     integrated loudness (K-weighted and gated as broadcast meters do)
// Plain C++17 with no dependencies (the meter is Loudness.h, which the mix test shares).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "Loudness.h"

namespace {
constexpr double kRate = 44100;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE.raw [FROM_S [TO_S]]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t frames = bytes.size() / 4;
    size_t from = argc > 2 ? static_cast<size_t>(std::atof(argv[2]) * kRate) : 0;
    size_t to = argc > 3 ? static_cast<size_t>(std::atof(argv[3]) * kRate) : frames;
    to = std::min(to, frames);
    from = std::min(from, to);

    std::vector<int> raw[2];
    std::vector<double> x[2];
    for (size_t i = from; i < to; ++i)
        for (int c = 0; c < 2; ++c) {
            auto lo = static_cast<unsigned char>(bytes[4 * i + 2 * c]);
            auto hi = static_cast<unsigned char>(bytes[4 * i + 2 * c + 1]);
            int v = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
            raw[c].push_back(v);
            x[c].push_back(v / 32768.0);
        }
    size_t n = to - from;

    long fullScale = 0;
    int peak = 0;
    size_t window = static_cast<size_t>(0.1 * kRate), windows = (n + window - 1) / window, clipWindows = 0;
    std::vector<bool> clipped(windows, false);
    double maxStep = 0, maxClick = 0;
    long clicks = 0;
    const int reach = static_cast<int>(0.0015 * kRate);
    for (int c = 0; c < 2; ++c) {
        std::vector<double> step(n, 0);
        for (size_t i = 0; i < n; ++i) {
            int v = raw[c][i];
            peak = std::max(peak, std::abs(v));
            if (v >= 32767 || v <= -32768) ++fullScale, clipped[i / window] = true;
            if (i > 0) step[i] = std::fabs(x[c][i] - x[c][i - 1]);
            maxStep = std::max(maxStep, step[i]);
        }
        for (size_t i = 1; i < n; ++i) {
            if (step[i] < 0.02) continue;
            double around = 0;
            for (int k = -reach; k <= reach; ++k) {
                long j = static_cast<long>(i) + k;
                if (k == 0 || j < 1 || j >= static_cast<long>(n)) continue;
                around = std::max(around, step[static_cast<size_t>(j)]);
            }
            if (step[i] >= 4 * around) ++clicks, maxClick = std::max(maxClick, step[i]);
        }
    }
    for (bool w : clipped) clipWindows += w;

    std::printf("seconds %.1f\n", n / kRate);
    std::printf("peak_dbfs %.2f\n", peak ? 20 * std::log10(peak / 32768.0) : -INFINITY);
    std::printf("full_scale %ld\n", fullScale);
    std::printf("clip_windows %zu of %zu\n", clipWindows, windows);
    std::printf("max_step %.3f\n", maxStep);
    std::printf("clicks %ld\n", clicks);
    std::printf("max_click %.3f\n", maxClick);
    std::printf("loudness_lufs %.1f\n", loudness::integrated(x[0], x[1]));
    return 0;
}
