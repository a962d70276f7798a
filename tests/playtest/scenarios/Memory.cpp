#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define GEARBOUT_OWN_HEAP 0
#endif
#endif
#ifndef GEARBOUT_OWN_HEAP
#define GEARBOUT_OWN_HEAP 1
#endif

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"
#include "playtest/scenarios/WholeMatch.h"

namespace gb {
namespace {

/// The matches that warm the game up: pools, caches and every arena loaded once.
constexpr int WARM_UP_MATCHES = 5;
/// How much the memory may grow from after the warm-up to after the last match.
constexpr double MOST_GROWTH = 0.05;

struct Memory {
    /// The process's resident set, in KiB. Under the address sanitizer it holds freed blocks for a while too.
    int64_t residentKib = 0;
    /// What the heap has handed out and not had back, in KiB.
    int64_t heapKib = 0;
};

int64_t HeapInUse() {
#if GEARBOUT_OWN_HEAP
    return static_cast<int64_t>(mallinfo2().uordblks);
#else
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#endif
}

Memory Measure() {
    Memory memory{.heapKib = HeapInUse() / 1024};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) memory.residentKib = std::stoll(line.substr(6));
    }
    return memory;
}

/// Match after match, measuring the memory after the warm-up and after the last.
void PlayForMemory(Playtest& test, Player& player) {
    const int matches = test.options.count.value_or(WARM_UP_MATCHES + 1);
    test.Check(matches > WARM_UP_MATCHES, fmt::format("--count is more than the {} warm-up matches", WARM_UP_MATCHES));
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu, 120);
    Memory warm;
    for (int played = 1; played <= matches; ++played) {
        PlayWholeMatch(test, player);
        if (played == WARM_UP_MATCHES) warm = Measure();
    }
    const Memory last = Measure();
    test.report["matches"] = matches;
    test.report["resident_kib"] = {warm.residentKib, last.residentKib};
    test.report["heap_kib"] = {warm.heapKib, last.heapKib};
    const auto grows = [](int64_t before, int64_t after) { return after > before * (1 + MOST_GROWTH); };
    test.Check(!grows(warm.heapKib, last.heapKib), fmt::format("the heap grows by {:.0f}% at most", MOST_GROWTH * 100));
    test.Check(!GEARBOUT_OWN_HEAP || !grows(warm.residentKib, last.residentKib),
               fmt::format("the resident set grows by {:.0f}% at most", MOST_GROWTH * 100));
}

GB_SCENARIO("memory", PlayForMemory);

}  // namespace
}  // namespace gb
