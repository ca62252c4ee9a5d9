/*
 * Checks the include rules on two source trees: a small planted one whose faults are known
 * exactly, and the game's own, which must have none. Both tests go through one helper that lists
 * the units, traces them on several threads and merges what they find into a set. A fault in a
 * header that many units reach is therefore reported once, and the order in which threads finish
 * doesn't matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "IncludeRules.h"

namespace {

std::set<std::string> faultsOf(const std::filesystem::path& compileCommands, const std::filesystem::path& srcRoot) {
    const std::vector<layout::Unit> units = layout::unitsOf(compileCommands, srcRoot);
    // The preprocessor runs on a few files at a time: a hundred files one by one take a while.
    constexpr size_t kLanes = 4;
    std::vector<std::future<std::vector<std::string>>> lanes;
    // Lane n takes units n, n + 4, n + 8 and so on: of ten units, lane 1 takes 1, 5 and 9. The
    // lane number is captured by value because the loop goes on changing it while the threads run.
    for (size_t lane = 0; lane < kLanes; ++lane)
        lanes.push_back(std::async(std::launch::async, [&, lane] {
            // Each lane fills its own list, so no lock is needed.
            std::vector<std::string> found;
            for (size_t i = lane; i < units.size(); i += kLanes) {
                std::vector<std::string> f =
                    layout::layoutFaults(srcRoot, units[i].file, layout::traceIncludes(units[i]));
                found.insert(found.end(), f.begin(), f.end());
            }
            return found;
        }));
    std::set<std::string> faults;
    // get() waits for the lane and rethrows what it threw, such as a failed preprocessor run, so a
    // broken trace can't pass as a clean one.
    for (auto& lane : lanes)
        for (std::string& f : lane.get()) faults.insert(std::move(f));
    return faults;
}

std::string listed(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += "\n  " + l;
    return text;
}

TEST(IncludeRules, FindEveryPlantedFault) {
    const std::set<std::string> expected = {
        "engine/Panel.h includes Assets.h: engine may not include catalogues",
        "engine/Window.h brings SDL.h into game files",
        "levels/Rows.h includes Assets.h: levels may not include catalogues",
        "objects/Sprite.h includes screens/Menu.h: objects may not include screens",
        "screens/Menu.h brings SDL_image.h into game files",
        "screens/Menu.h includes Main.h: screens may not include router",
        "tools/Odd.h is in a folder that has no level",
    };
    // Compares whole sets, so a missed fault and an extra one both fail.
    EXPECT_EQ(faultsOf(PLANTED_COMPILE_COMMANDS, PLANTED_SRC), expected);
}

TEST(IncludeRules, SourcesKeepTheLayout) {
    const std::set<std::string> faults = faultsOf(PILKO_COMPILE_COMMANDS, PILKO_SRC);
    EXPECT_TRUE(faults.empty()) << "includes that run upward (levels from low to high: engine, levels, catalogues, "
                                   "events, play, objects, screens, router) or bring SDL into game files:"
                                << listed(faults);
}

}  // namespace
