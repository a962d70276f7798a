#pragma once

#include <string>
#include <vector>

#include "debug/console/LogHistoryItem.h"
#include "engine/core/Record.h"

// What travels between the game and gearbout-debug. Field names are the JSON keys.

namespace gb {

inline constexpr int DEBUG_PORT = 9293;

enum class DebugUIDataWrapperType { UI, Inspector, Log, FullLog, SliderValChange, DropdownValChange, InputValChange };
enum class DebugCommandType { Button, Slider, Dropdown, Input, Label, DownloadLog };
enum class DebugUIDataParseType { String, Float, Integer, Boolean, None };

/// The envelope of everything that the game sends. `data` is JSON text, or for FullLog the exported page.
struct DebugUIDataWrapper {
    GB_FIELDS(type, data);
    DebugUIDataWrapperType type{};
    std::string data;
};

struct DebugUIItemData {
    GB_FIELDS(itemType, itemName, itemVal);
    DebugCommandType itemType{};
    std::string itemName;
    /// The handler's name for a button or a label; otherwise the JSON text of the widget's record.
    std::string itemVal;
};

struct DebugUITabData {
    GB_FIELDS(tabName, debugItems);
    std::string tabName;
    std::vector<DebugUIItemData> debugItems;
};

struct DebugUIInitData {
    GB_FIELDS(debugTabs, logs);
    std::vector<DebugUITabData> debugTabs;
    std::vector<LogHistoryItem> logs;
};

struct DebugUISliderData {
    GB_FIELDS(callbackName, minVal, maxVal, initialVal);

    float ValueAt(float position) const { return minVal + (maxVal - minVal) * position; }
    float InitialPosition() const { return maxVal == minVal ? 0 : (initialVal - minVal) / (maxVal - minVal); }

    std::string callbackName;
    float minVal = 0;
    float maxVal = 0;
    float initialVal = 0;
};

struct DebugUIDropdownData {
    GB_FIELDS(callbackName, options, initialIndex);
    std::string callbackName;
    std::vector<std::string> options;
    int initialIndex = 0;
};

struct DebugUIInputData {
    GB_FIELDS(editCallbackName, displayCallbackName, inputType);
    std::string editCallbackName;
    std::string displayCallbackName;
    DebugUIDataParseType inputType{};
};

struct DebugInspectorItemData {
    GB_FIELDS(inspectorName, inspectorValue);
    std::string inspectorName;
    std::string inspectorValue;
};

struct DebugInspectorData {
    GB_FIELDS(inspectorList);
    std::vector<DebugInspectorItemData> inspectorList;
};

struct DebugSliderValChange {
    GB_FIELDS(sliderName, sliderValue, sliderMaxValue);
    std::string sliderName;
    /// The position, from 0 to 1.
    float sliderValue = 0;
    float sliderMaxValue = 0;
};

struct DebugDropdownValChange {
    GB_FIELDS(dropdownName, dropdownValue);
    std::string dropdownName;
    int dropdownValue = 0;
};

struct DebugInputValChange {
    GB_FIELDS(inputCallbackName, inputValue);
    std::string inputCallbackName;
    std::string inputValue;
};

/// Everything that the client sends. `data` is a handler's name and `data2` its argument.
struct DebugCommand {
    GB_FIELDS(type, parseType, data, data2);
    DebugCommandType type{};
    DebugUIDataParseType parseType = DebugUIDataParseType::None;
    std::string data;
    std::string data2;
};

}  // namespace gb
