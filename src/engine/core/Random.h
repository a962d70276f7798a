#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"

namespace gb {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// In [min, max).
    float Range(float min, float max);
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);

private:
    uint64_t state;
};

/// The engine's chance, which all follows from one seed. What is only seen or heard keeps a RandomStream of its own,
/// so that a run is the same drawn or not.
class Random : public Singleton<Random> {
public:
    explicit Random(uint64_t seed) : draws(seed), ticks(~seed) {}

    static float Range(float min, float max) { return Instance().draws.Range(min, max); }
    static int Range(int min, int max) { return Instance().draws.Range(min, max); }

    /// What other generators seed themselves from: not negative, and different at every reading.
    static int32_t TickCount() { return static_cast<int32_t>(Instance().ticks.Next() >> 33); }

private:
    RandomStream draws;
    RandomStream ticks;
};

}  // namespace gb
