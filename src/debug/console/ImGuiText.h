#pragma once

#include <string>

#include <imgui.h>

namespace gb {

/// A one-line field over a std::string. True when the text changed.
inline bool EditText(const char* id, const char* hint, std::string& text, ImGuiInputTextFlags flags = 0) {
    char buffer[256] = {};
    text.copy(buffer, sizeof buffer - 1);
    if (!ImGui::InputTextWithHint(id, hint, buffer, sizeof buffer, flags)) return false;
    text = buffer;
    return true;
}

}  // namespace gb
