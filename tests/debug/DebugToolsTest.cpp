/*
 * Exercises the debugging tools at their edges: message framing over reads of any size, the log
 * history's limit and stack traces, and JSON formatting of text that is not JSON. A history is
 * filled either by AddItemFromServer or by the engine's own log, and DoUpdate has to run before
 * its items and counts are read.
 */
#include <gmock/gmock.h>

#include "debug/client/DebugClient.h"
#include "debug/remote/Framing.h"
#include "engine/core/Json.h"

namespace gb {
namespace {

TEST(DebugFraming, MessagesSurviveWhereverTheReadsFall) {
    const std::string stream = FrameMessage(R"("a|END|b")") + FrameMessage("\"caf\u00e9\"");
    // Step 1 cuts the stream between every two bytes, and the last step hands over both messages
    // in one Feed. The |END| inside the first text must not split it.
    for (size_t step = 1; step <= stream.size(); ++step) {
        MessageSplitter splitter(100);
        std::vector<std::string> texts;
        for (size_t at = 0; at < stream.size(); at += step) {
            for (const auto& message : splitter.Feed(stream.substr(at, step))) texts.push_back(ParseJson(message));
        }
        EXPECT_THAT(texts, testing::ElementsAre("a|END|b", "caf?")) << step;
    }
    // One byte more than the splitter's limit of 100, with no message finished, must throw instead
    // of being buffered further.
    EXPECT_THROW(MessageSplitter(100).Feed(std::string(101, 'x')), std::runtime_error);
}

TEST(LogHistory, KeepsTheNewestAndCountsThem) {
    LogHistory history(false);
    history.AddItemFromServer(LogHistoryItem::Of(LogType::Error, 0, "oldest"));
    history.AddItemFromServer(LogHistoryItem::Of(static_cast<LogType>(9), 0, "of no level"));
    // As many items as the history may hold push out the error added first, so its count has to
    // fall back to 0 with it.
    for (size_t i = 0; i < LogHistory::ITEM_LIMIT; ++i) {
        history.AddItemFromServer(LogHistoryItem::Of(LogType::Log, 0, "first\nsecond"));
    }
    history.DoUpdate();
    EXPECT_EQ(history.Count(LogType::Error), 0);
    EXPECT_EQ(history.Count(LogType::Log), 3000);
    EXPECT_EQ(history.logItems.front().firstLineOfLogMessage, "first");
}

TEST(LogHistory, TracesWhereAWarningCameFrom) {
    LogHistory history(true);
    Log::Warning("traced");
    Log::Info("plain");
    history.DoUpdate();
    ASSERT_EQ(history.logItems.size(), 2);
    const std::string& trace = history.logItems.front().stackTrace;
    // TestBody is the function gtest's TEST macro makes of this block, so the trace must start at
    // the caller of Log::Warning, without the logger's own frames.
    EXPECT_THAT(trace, testing::StartsWith("TestBody (DebugToolsTest.cpp:"));
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("Log.cpp")));
    EXPECT_EQ(history.logItems.back().stackTrace, "");
}

TEST(DebugClient, FormatsJsonAndSurvivesOtherText) {
    EXPECT_EQ(FormatJson(R"({"a\",":[1,2]})"), "{\n    \"a\\\",\": [\n        1,\n        2\n    ]\n}");
    // Closing brackets with nothing open must not take the depth below zero: the brace after them
    // still indents by exactly one level.
    EXPECT_EQ(FormatJson("]]{1"), "\n]\n]{\n    1");
}

}  // namespace
}  // namespace gb
