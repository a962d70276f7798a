/*
 * Turns HTML into a title, lines of text and a list of links in one pass over its tags, with no
 * document tree. The text between tags gathers in one paragraph, which a block tag, a title's end
 * or the page's end empties into its place. Links are cut from that same paragraph, so their words
 * stay in the text too.
 */
#include "online/webview/WebPage.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "engine/core/Strings.h"

namespace gb {
namespace {

constexpr size_t LONGEST_PAGE = 200'000;
constexpr size_t MOST_LINKS = 40;
constexpr std::array<std::string_view, 10> BLOCKS{"p", "br", "div", "li", "tr", "h1", "h2", "h3", "h4", "section"};

std::string Plain(std::string_view html) {
    std::string text = fmt::format("{}", fmt::join(Words(html), " "));
    // The ampersand comes last, so that "&amp;lt;" turns into "&lt;" and is not decoded a second
    // time into "<".
    for (const auto& [entity, character] :
         {std::pair("&lt;", "<"), {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}}) {
        text = ReplaceAll(text, entity, character);
    }
    return text;
}

std::string Target(std::string_view tag, const std::string& page) {
    const size_t at = ToLower(tag).find("href=");
    const std::vector<std::string_view> words = at == tag.npos ? Words("") : Words(tag.substr(at + 5), "\"' ");
    if (words.empty()) return page;
    std::string target = Plain(words[0]);
    // A colon ahead of any slash or question mark means a scheme, so the target is already
    // absolute.
    if (target.find(':') < target.find_first_of("/?")) return target;
    const size_t pathStart = std::min(page.find_first_of("/?", page.find("://") + 3), page.size());
    const std::string path = page.substr(pathStart, page.find('?', pathStart) - pathStart);
    // The path /news/today.html has the folder /news/, so a link to more.html leads to
    // /news/more.html.
    const std::string folder = path.empty() ? "/" : path.substr(0, path.rfind('/') + 1);
    return page.substr(0, pathStart) + (target.starts_with('/') ? "" : folder) + target;
}

}  // namespace

WebPage WebPage::Read(std::string_view html, const std::string& address) {
    html = html.substr(0, LONGEST_PAGE);
    // Offsets found in one of the two strings are used in the other, so lowering must keep the
    // length.
    const std::string lower = ToLower(html);
    WebPage page;
    std::string paragraph, target;
    size_t linkStart = 0;
    const auto endParagraph = [&] {
        if (const std::string line = Plain(std::exchange(paragraph, "")); !line.empty()) page.text += line + "\n";
        linkStart = 0;
    };
    for (size_t at = 0; at < html.size();) {
        const size_t open = std::min(html.find('<', at), html.size());
        const size_t close = std::min(html.find('>', open), html.size());
        paragraph += html.substr(at, open - at);
        at = close + 1;
        const std::string_view tag = html.substr(open, close - open);
        const std::vector<std::string_view> words =
            Words(std::string_view(lower).substr(open, close - open), "</ \t\r\n");
        if (words.empty()) continue;
        const bool isEnd = tag.starts_with("</");
        if ((words[0] == "script" || words[0] == "style") && !isEnd) {
            // Skips to the end tag, as a script may hold its own angle brackets. Without one, npos
            // ends the loop.
            at = lower.find("</" + std::string(words[0]), at);
        } else if (words[0] == "title" && isEnd) {
            page.title = Plain(std::exchange(paragraph, ""));
        } else if (words[0] == "a" && !isEnd) {
            target = Target(tag, address);
            linkStart = paragraph.size();
        } else if (words[0] == "a" && !target.empty() && page.links.size() < MOST_LINKS) {
            // A title's end empties the paragraph without resetting linkStart, hence the clamp.
            page.links.push_back(
                {Plain(paragraph.substr(std::min(linkStart, paragraph.size()))), std::exchange(target, "")});
        } else if (std::ranges::count(BLOCKS, words[0]) > 0) {
            endParagraph();
        }
    }
    endParagraph();
    return page;
}

}  // namespace gb
