#pragma once

#include <string>

#include <imgui.h>

namespace gb {

/// The console's icons, drawn as shapes so that they stay sharp at any size.
enum class ConsoleIcon { Close, Maximize, Minimize, Settings, Info, Warning, Error, Exception, Assert };

void DrawIcon(ImDrawList& list, ConsoleIcon icon, ImVec2 corner, float size, ImU32 color);

/// A header button: the icon, then the label, on the header's background, lighter while highlighted. True on a
/// release over it; `heldSeconds` then tells how long the press lasted.
bool IconButton(const char* id, ConsoleIcon icon, ImU32 iconColor, const std::string& label, bool highlighted,
                float* heldSeconds = nullptr);

/// The width that IconButton takes.
float IconButtonWidth(const std::string& label);

}  // namespace gb
