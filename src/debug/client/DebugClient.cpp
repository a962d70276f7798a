/*
 * Keeps a copy of a game's debug panel and log, fed by JSON messages over a link. DoUpdate
 * announces each raw text and hands it to HandleMessage, which builds the panel from the first UI
 * message and later updates its entries. Moving, selecting and submitting change the local entry
 * first and then send a command, so the copy changes even without a connection. Changes that come
 * from the game are written to the entry directly, so they are not sent back.
 */
#include "debug/client/DebugClient.h"

#include "engine/core/RecordJson.h"

namespace gb {
namespace {

// `itemVal` is JSON for a slider, a dropdown or an input, and the handler's name itself for the
// rest. When the JSON cannot be read, BuildPanel leaves that entry out.
DebugClient::Entry EntryOf(const DebugUIItemData& item) {
    DebugClient::Entry entry{.type = item.itemType, .displayName = item.itemName, .handlerName = item.itemVal};
    if (item.itemType == DebugCommandType::Slider) {
        entry.slider = FromJson<DebugUISliderData>(item.itemVal);
        entry.handlerName = entry.slider.callbackName;
        entry.position = entry.slider.InitialPosition();
    } else if (item.itemType == DebugCommandType::Dropdown) {
        entry.dropdown = FromJson<DebugUIDropdownData>(item.itemVal);
        entry.handlerName = entry.dropdown.callbackName;
        entry.selected = entry.dropdown.initialIndex;
    } else if (item.itemType == DebugCommandType::Input) {
        const auto input = FromJson<DebugUIInputData>(item.itemVal);
        entry.handlerName = input.editCallbackName;
        entry.inputType = input.inputType;
    }
    return entry;
}

}  // namespace

void DebugClient::Connect(const std::string& address, int port) {
    // The old link goes first, so a failed attempt leaves no connection rather than the earlier
    // one.
    connection.reset();
    connection = DebugLink::Connect(address, port);
}

void DebugClient::DoUpdate() {
    for (const std::string& text : connection ? connection->Exchange() : std::vector<std::string>()) {
        onMessage.Emit(text);
        // Caught per message, so one that cannot be read does not cost those that came with it.
        try {
            HandleMessage(FromJson<DebugUIDataWrapper>(text));
        } catch (const std::runtime_error& error) {
            Log::Warning("Dropped a message from the game: {}", error.what());
        }
        lastMessage = text;
    }
    // Comes after the messages, so these values win over the game's in the same frame. Unreadable
    // ones are cleared, which keeps the warning from being logged every frame.
    if (testInspectorData && !testInspectorData->empty() && uiReady) {
        try {
            ApplyInspectors(FromJson<DebugInspectorData>(*testInspectorData));
        } catch (const std::runtime_error& error) {
            Log::Warning("The test inspector values cannot be read: {}", error.what());
            testInspectorData.reset();
        }
    }
    logHistory.DoUpdate();
}

void DebugClient::SendMessage(const DebugCommand& command) {
    if (IsConnected()) connection->Send(ToJson(command));
}

void DebugClient::Press(const Entry& button) {
    SendMessage({DebugCommandType::Button, DebugUIDataParseType::None, button.handlerName});
}

void DebugClient::Move(Entry& slider, float position) {
    slider.position = position;
    // The position goes out, not the value that it stands for on the slider's scale.
    SendMessage({slider.type, DebugUIDataParseType::Float, slider.handlerName, fmt::to_string(position)});
}

void DebugClient::Select(Entry& dropdown, int index) {
    dropdown.selected = index;
    SendMessage({dropdown.type, DebugUIDataParseType::Integer, dropdown.handlerName, std::to_string(index)});
}

void DebugClient::Submit(Entry& input, const std::string& text) {
    input.shownValue = text.empty() ? "-" : text;
    SendMessage({input.type, input.inputType, input.handlerName, input.shownValue});
}

void DebugClient::HandleMessage(const DebugUIDataWrapper& message) {
    using enum DebugUIDataWrapperType;
    if (message.type == UI && !uiReady) {
        // A panel that cannot be read is an empty one: the tool still shows the log and takes no second panel.
        uiReady = true;
        BuildPanel(FromJson<DebugUIInitData>(message.data));
    } else if (message.type == Inspector) {
        ApplyInspectors(FromJson<DebugInspectorData>(message.data));
    } else if (message.type == Log) {
        logHistory.AddItemFromServer(FromJson<LogHistoryItem>(message.data));
    } else if (message.type == FullLog) {
        onFullLog.Emit(message.data);
    } else if (message.type == SliderValChange) {
        const auto change = FromJson<DebugSliderValChange>(message.data);
        if (Entry* entry = Find(DebugCommandType::Slider, change.sliderName)) entry->position = change.sliderValue;
    } else if (message.type == DropdownValChange) {
        const auto change = FromJson<DebugDropdownValChange>(message.data);
        if (Entry* entry = Find(DebugCommandType::Dropdown, change.dropdownName))
            entry->selected = change.dropdownValue;
    } else if (message.type == InputValChange) {
        const auto change = FromJson<DebugInputValChange>(message.data);
        Entry* entry = Find(DebugCommandType::Input, change.inputCallbackName);
        if (entry) entry->shownValue = entry->typedText = change.inputValue;
    }
}

void DebugClient::BuildPanel(const DebugUIInitData& data) {
    for (const LogHistoryItem& item : data.logs) logHistory.AddItemFromServer(item);
    for (const DebugUITabData& tabData : data.debugTabs) {
        Tab& tab = tabs.emplace_back(Tab{tabData.tabName});
        for (const DebugUIItemData& item : tabData.debugItems) {
            try {
                // EntryOf runs before anything is added, so a failure leaves no half-made entry.
                // Labels need no JSON and are not lost this way, which keeps the count that
                // ApplyInspectors relies on.
                Entry& entry = tab.entries.emplace_back(EntryOf(item));
                // Moving it to where it already is tells the game the starting position.
                if (entry.type == DebugCommandType::Slider) Move(entry, entry.position);
            } catch (const std::runtime_error& error) {
                Log::Warning("Left out the entry \"{}\": {}", item.itemName, error.what());
            }
        }
    }
}

// Matches by position, not by name: the nth value goes to the nth label, counted through the tabs
// in order. With two labels in the first tab and one in the second, the third value lands in the
// second tab. Labels past the end of a short list keep what they show.
void DebugClient::ApplyInspectors(const DebugInspectorData& data) {
    auto next = data.inspectorList.begin();
    for (Tab& tab : tabs) {
        for (Entry& entry : tab.entries) {
            if (entry.type != DebugCommandType::Label || next == data.inspectorList.end()) continue;
            entry.displayName = next->inspectorName;
            entry.shownValue = next->inspectorValue;
            ++next;
        }
    }
}

DebugClient::Entry* DebugClient::Find(DebugCommandType type, const std::string& handlerName) {
    for (Tab& tab : tabs) {
        for (Entry& entry : tab.entries) {
            // The type counts too, so a slider and a dropdown may share a handler name. The first
            // match wins.
            if (entry.type == type && entry.handlerName == handlerName) return &entry;
        }
    }
    return nullptr;
}

// Copies every character and adds only line breaks and spaces, none of them inside quotes. For
// {"a":[1,2]} the key is indented by 4 and the numbers by 8, and the closing brackets return to 4
// and 0.
std::string FormatJson(std::string_view text) {
    std::string formatted;
    size_t level = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    const auto breakLine = [&] { formatted += "\n" + std::string(level * 4, ' '); };
    for (const char character : text) {
        if (!isQuoted && (character == '}' || character == ']')) {
            // The level is unsigned: an unmatched closing bracket would otherwise wrap it round to
            // a huge indent.
            if (level > 0) --level;
            breakLine();
        }
        formatted += character;
        if (character == '"' && !isEscaped) isQuoted = !isQuoted;
        // A backslash that is itself escaped escapes nothing, so a quote after two backslashes
        // still ends the string.
        isEscaped = character == '\\' && !isEscaped;
        if (isQuoted) continue;
        if (character == '{' || character == '[') ++level;
        if (character == '{' || character == '[' || character == ',') breakLine();
        if (character == ':') formatted += ' ';
    }
    return formatted;
}

}  // namespace gb
