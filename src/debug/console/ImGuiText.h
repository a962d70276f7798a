#pragma once

#include <cstring>
#include <string>

#include <imgui.h>

namespace gb {

/// A one-line field over a std::string of any length. True when the text changed.
inline bool EditText(const char* id, const char* hint, std::string& text, ImGuiInputTextFlags flags = 0,
                     ImGuiInputTextCallback filter = nullptr) {
    struct Context {
        std::string& text;
        ImGuiInputTextCallback filter;
    } context{text, filter};
    const auto callback = [](ImGuiInputTextCallbackData* data) {
        auto& context = *static_cast<Context*>(data->UserData);
        if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return context.filter(data);
        // The field grows the text, which ImGui then writes into.
        context.text.resize(data->BufTextLen);
        data->Buf = context.text.data();
        return 0;
    };
    flags |= ImGuiInputTextFlags_CallbackResize | (filter ? ImGuiInputTextFlags_CallbackCharFilter : 0);
    const bool isChanged =
        ImGui::InputTextWithHint(id, hint, text.data(), text.capacity() + 1, flags, callback, &context);
    // A shorter text is only terminated inside the string.
    text.resize(std::strlen(text.c_str()));
    return isChanged;
}

}  // namespace gb
