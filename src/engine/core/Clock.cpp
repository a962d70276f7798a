/*
 * Reads two system clocks: a steady one for measuring spans, which changes of the date leave
 * alone, and the calendar one.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace gb {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace gb
