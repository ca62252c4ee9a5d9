#include "play/StripIndex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace play {

void StripIndex::add(std::size_t place, double x, double width) {
    if (place >= kMaxPlaces) throw std::length_error("more rectangles in a scene's list than its index holds");
    const double first = std::floor(x / kStrip) * kStrip, last = std::floor((x + width) / kStrip) * kStrip;
    if (strips.empty()) {
        origin = first;
    } else if (first < origin) {
        strips.insert(strips.begin(), static_cast<std::size_t>((origin - first) / kStrip), std::uint64_t{0});
        origin = first;
    }
    const std::size_t from = static_cast<std::size_t>((first - origin) / kStrip),
                      to = static_cast<std::size_t>((last - origin) / kStrip);
    if (strips.size() <= to) strips.resize(to + 1, std::uint64_t{0});
    for (std::size_t i = from; i <= to; ++i) strips[i] |= std::uint64_t{1} << place;
    reach.assign(strips.size(), 0);
    for (std::size_t i = 0; i < strips.size(); ++i)
        for (std::size_t j = i; j < std::min(i + kReach, strips.size()); ++j) reach[i] |= strips[j];
}

}  // namespace play
