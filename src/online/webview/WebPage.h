#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// What can be read of an HTML page without running or styling it.
struct WebPage {
    struct Link {
        std::string label;
        /// Absolute.
        std::string address;
    };

    /// `address` is the page's own, which relative links count from.
    static WebPage Read(std::string_view html, const std::string& address);

    std::string title;
    /// A line for each paragraph.
    std::string text;
    std::vector<Link> links;
};

}  // namespace gb
