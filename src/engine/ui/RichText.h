#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace gb {

/// The text's characters with their colours and sizes, not yet placed. What is no known tag is shown as written.
std::vector<TextLayout::Character> ReadRichText(std::string_view text, const TextStyle& style);

}  // namespace gb
