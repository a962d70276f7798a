/*
 * Checks that a log listener may unsubscribe from inside its own call without costing another
 * listener the message being delivered.
 */
#include "engine/core/Log.h"

#include <optional>
#include <vector>

#include <gmock/gmock.h>

namespace gb {
namespace {

TEST(Log, AListenerThatEndsItsOwnSubscriptionLeavesTheOthersListening) {
    std::vector<std::string> heard;
    std::optional<Log::Subscription> once;
    once.emplace([&](LogLevel, const std::string& message) {
        heard.push_back("once " + message);
        // Destroys the subscription whose function is running, so it comes last. The second
        // listener must still get this same message.
        once.reset();
    });
    const Log::Subscription always([&](LogLevel, const std::string& message) { heard.push_back(message); });
    Log::Info("a");
    Log::Info("b");
    EXPECT_THAT(heard, testing::ElementsAre("once a", "a", "b"));
}

}  // namespace
}  // namespace gb
