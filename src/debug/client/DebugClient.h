#pragma once

#include <memory>
#include <optional>

#include "debug/console/LogHistory.h"
#include "debug/remote/DebugLink.h"
#include "debug/remote/DebugProtocol.h"

namespace gb {

/// The remote end of the mirror: a copy of a running game's panel and log. DebugClientView shows it.
class DebugClient {
public:
    struct Entry {
        DebugCommandType type{};
        std::string displayName;
        std::string handlerName;
        /// An inspector's value, or the last text that an input was given.
        std::string shownValue = "-";
        std::string typedText;
        DebugUISliderData slider;
        float position = 0;
        DebugUIDropdownData dropdown;
        int selected = 0;
        DebugUIDataParseType inputType{};
    };

    struct Tab {
        std::string name;
        std::vector<Entry> entries;
    };

    /// Drops the connection it has. The panel is built from the first game that answers, and stays.
    void Connect(const std::string& address, int port = DEBUG_PORT);
    bool IsConnected() const { return connection && connection->IsOpen(); }
    void DoUpdate();

    void Press(const Entry& button);
    void Move(Entry& slider, float position);
    void Select(Entry& dropdown, int index);
    void Submit(Entry& input, const std::string& text);
    /// The answer comes through `onFullLog`.
    void DownloadLog() { SendMessage({DebugCommandType::DownloadLog}); }
    void SendMessage(const DebugCommand& command);

    std::vector<Tab> tabs;
    LogHistory logHistory{false};
    Signal<const std::string&> onFullLog;
    /// Every message as it came, before it is read.
    Signal<const std::string&> onMessage;
    bool uiReady = false;
    /// The last message that arrived, as it came.
    std::string lastMessage;
    /// Test mode: once the panel is built, these inspector values are shown every frame in place of the game's, so
    /// that the inspector views can be tried on values of one's own.
    std::optional<std::string> testInspectorData;

private:
    void HandleMessage(const DebugUIDataWrapper& message);
    void BuildPanel(const DebugUIInitData& data);
    void ApplyInspectors(const DebugInspectorData& data);
    Entry* Find(DebugCommandType type, const std::string& handlerName);

    std::unique_ptr<DebugLink> connection;
};

/// Indents JSON text. Any other text survives it.
std::string FormatJson(std::string_view text);

}  // namespace gb
