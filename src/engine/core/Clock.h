#pragma once

#include <atomic>
#include <cstdint>

namespace gb {

/// Where the engine's time comes from. May be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since some fixed moment; never runs backwards.
    virtual double Seconds() const = 0;
    /// Since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    int64_t UtcMilliseconds() const override;
};

/// Moves only when told to, which makes a run repeatable and as fast as the CPU allows.
class ManualClock final : public Clock {
public:
    /// Noon on 2025-01-01 UTC unless told otherwise.
    explicit ManualClock(int64_t utcMilliseconds = 1'735'732'800'000) : start(utcMilliseconds) {}

    void Advance(double by) { seconds = seconds + by; }

    double Seconds() const override { return seconds; }
    int64_t UtcMilliseconds() const override { return start + static_cast<int64_t>(seconds * 1000); }

private:
    int64_t start;
    std::atomic<double> seconds = 0;
};

}  // namespace gb
