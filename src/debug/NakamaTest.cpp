/*
 * Draws the cached page of a chat channel, with buttons that ask the social handler for the page
 * before or after it. Without a handler or a cached entry for the channel, it draws nothing.
 */
#include "debug/NakamaTest.h"

#include <cmath>
#include <ranges>

#include <imgui.h>

#include "online/social/SocialHandler.h"

namespace gb {
namespace {

constexpr int PAGE_SIZE = 5;
/// Pixels: a pager's buttons are at least this wide and high.
constexpr float SMALLEST_BUTTON = 50;

bool PagerButton(const char* label) {
    // A label 20 pixels wide with a padding of 4 makes 28, which is raised to 50.
    const float width = ImGui::CalcTextSize(label).x + 2 * ImGui::GetStyle().FramePadding.x;
    return ImGui::Button(label, {std::fmax(width, SMALLEST_BUTTON), SMALLEST_BUTTON});
}

}  // namespace

std::string NakamaTest::ScrollViewChatMessage(const std::string& channelId) {
    if (!socialHandler || !socialHandler->channelMessages.contains(channelId)) return channelId;
    // A copy, so the page being drawn stays the same even if the Prev request alters the cache.
    const ChannelMessagesWrapper channel = socialHandler->channelMessages.at(channelId);
    const float width = ImGui::GetWindowWidth();

    if (channel.history && !channel.history->prevCursor.empty() && PagerButton("Prev"))
        socialHandler->ChatGetHistory(channelId, PAGE_SIZE, true);
    // The message stored last is drawn at the top.
    for (const auto& message : std::views::reverse(channel.messages)) {
        ImGui::TextUnformatted(message.dateTime.c_str());
        ImGui::SameLine(width * 0.3f);
        ImGui::TextUnformatted(message.username.c_str());
        ImGui::SameLine(width * 0.5f);
        ImGui::TextWrapped("%s", message.message.c_str());
    }
    if (channel.history && !channel.history->nextCursor.empty() && PagerButton("Next"))
        socialHandler->ChatGetHistory(channelId, PAGE_SIZE, false);
    return channelId;
}

}  // namespace gb
