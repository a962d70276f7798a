#pragma once

#include <string>
#include <vector>

#include "debug/panel/DebugCallback.h"
#include "debug/remote/DebugServer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"

namespace gb {

class Button;
class ScrollView;
class Text;

/// The developer's side panel (content/Debug/Panel.xml): tabs of entries, each of which is also mirrored to the
/// remote client. A tab is made by its first entry.
class DebugManager : public Component {
public:
    GB_FIELDS(root, showButton, homeButton, closeButton, previousButton, nextButton, tabText, scrollView, overlay);

    using Getter = DebugCallback<std::string()>;
    using Setter = DebugCallback<void(const std::string&)>;

    struct ContainerInfo {
        std::string name;
        Handle<SceneObject> root;
        std::vector<DebugUIItemData> mirrorItems;
        std::vector<std::pair<std::string, Handle<SceneObject>>> searchable;
    };

    void AddButton(const std::string& displayName, const DebugCallback<void()>& callback, const std::string& tabName,
                   bool searchable = false);
    /// Runs the callback once, with the initial value.
    void AddSlider(const std::string& displayName, const DebugCallback<void(float)>& callback, float minValue,
                   float maxValue, float initialValue, const std::string& tabName);
    void AddDropdown(const std::string& displayName, const DebugCallback<void(int)>& callback,
                     const std::vector<std::string>& options, int initialIndex, const std::string& tabName);
    void AddInspector(const std::string& displayName, Getter callback, const std::string& tabName);
    /// Unless `allowEmpty`, an empty text is passed on as "0".
    void AddInput(const std::string& displayName, Setter finishEdit, Getter display, ContentType inputType,
                  const std::string& tabName, bool allowEmpty = false);
    /// On the device only.
    void AddInputButton(const std::string& displayName, Setter finishEdit, Action buttonCallback, ContentType inputType,
                        const std::string& tabName, bool allowEmpty = false);

    /// Fixes what clients are shown: later entries stay on the device.
    void GenerateDebugUIData();
    /// Sorts the home tab and, with a network, starts the mirror.
    void FinishInitialize(LogHistory& history, const DebugSettings& settings, bool internetAvailable);
    void DoUpdate();

    void Show(bool val);
    void ToggleDebug() { Object()->SetActive(!Object()->IsActive()); }
    void ToggleEventSystem() { showEventSystem = !showEventSystem; }
    void ToggleDeviceInfo() { showDeviceInfo = !showDeviceInfo; }
    void ShowTab(const std::string& tabName);
    void SwitchTab(bool isNext);
    /// Hides the tab's searchable buttons whose names lack the key, in any case.
    void FilterButtonInTab(const std::string& searchKey, const std::string& tabName);

    DebugServer debugServer;
    std::string versionStr;
    /// The overlay's last line, for the game's own use.
    std::string overlayNote;
    std::string currentTab;
    /// The home tab, then the others as they were made.
    std::vector<ContainerInfo> containerInfos;
    Handle<Button> showButton;
    Handle<Button> homeButton;
    Handle<Button> closeButton;
    Handle<Button> previousButton;
    Handle<Button> nextButton;

private:
    struct DebugInspector {
        std::string displayName;
        Getter callback;
        Handle<Text> inspectorText;
        bool isMirrored;
    };

    void OnCreate() override;
    ContainerInfo& Tab(const std::string& tabName);
    SceneObject* AddEntry(const std::string& kind, const std::string& displayName, const std::string& tabName);
    SceneObject* CreateButton(const std::string& displayName, Action callback, const std::string& tabName);
    void CreateInspector(const std::string& displayName, Getter callback, const std::string& tabName, bool isMirrored);
    void CreateInput(const std::string& displayName, Setter finishEdit, ContentType inputType,
                     const std::string& tabName, bool allowEmpty);
    void SendInspectors();
    std::string OverlayText() const;
    std::string DeviceInfo() const;

    Handle<SceneObject> root;
    Handle<Text> tabText;
    Handle<ScrollView> scrollView;
    /// The scroll view's content while no tab is shown.
    Handle<RectTransform> emptyContent;
    Handle<Text> overlay;
    std::vector<DebugInspector> inspectors;
    std::vector<std::string> sortedHomeTabNames;
    std::string ipStr = "NO INTERNET";
    float sendMessageTimer = 1;
    /// Smoothed, in seconds.
    float deltaTime = 0;
    bool showDeviceInfo = false;
    bool showEventSystem = false;
};

}  // namespace gb
