#pragma once
// Which rectangles of a list may reach into a stretch of x: the x axis is cut into strips, and
// each strip holds the set of the list's rectangles that reach into it. A tick then tests only
// the few near the boy instead of the scene's whole list, and tests them in the list's order
// (lowest place first), so that the first one met still decides.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace play {

class StripIndex {
public:
    static constexpr std::size_t kMaxPlaces = 64;
    // Places in the list, as bits (bit i: the rectangle at place i); iterated lowest first:
    // `for (std::size_t i : index.near(a, b))`.
    struct Places {
        std::uint64_t bits = 0;
        struct Iterator {
            std::uint64_t rest;
            std::size_t operator*() const { return static_cast<std::size_t>(std::countr_zero(rest)); }
            Iterator& operator++() {
                rest &= rest - 1;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return rest != o.rest; }
        };
        Iterator begin() const { return {bits}; }
        Iterator end() const { return {0}; }
    };

    // The rectangle at `place` spans x from `x` to `x + width`. Throws past kMaxPlaces.
    void add(std::size_t place, double x, double width);

    // Every rectangle that shares a point with x from `from` to `to`, and perhaps a few more
    // nearby: the caller tests each exactly. A pixel's margin on each side covers the rounding
    // of a stretch moved into the list's coordinates. A stretch as narrow as the boy's boxes is
    // one look-up.
    Places near(double from, double to) const {
        const double a = (from - 1 - origin) / kStrip, b = (to + 1 - origin) / kStrip;
        if (strips.empty() || b < 0 || a >= static_cast<double>(strips.size())) return {};
        const std::size_t first = a > 0 ? static_cast<std::size_t>(a) : 0;
        if (b < static_cast<double>(first + kReach)) return {reach[first]};
        Places set;
        const std::size_t last = std::min(static_cast<std::size_t>(b), strips.size() - 1);
        for (std::size_t i = first; i <= last; ++i) set.bits |= strips[i];
        return set;
    }

private:
    // Narrow strips offer few rectangles beyond the stretch; the look-up of one set reaches
    // over six of them, more than the boy's feet and front boxes together (68 px with margins).
    static constexpr double kStrip = 16;
    static constexpr std::size_t kReach = 6;
    double origin = 0;                  // the left edge of the first strip, a multiple of kStrip
    std::vector<std::uint64_t> strips;  // the places reaching into each strip
    std::vector<std::uint64_t> reach;   // those reaching into each strip or the next kReach - 1
};

}  // namespace play
