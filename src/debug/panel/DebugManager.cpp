/*
 * Runs the developer's panel on the device: it makes tabs on demand, shows one at a time and keeps
 * the overlay and inspector texts current. OnCreate must come first, since it makes the home tab;
 * entries are then added, GenerateDebugUIData copies their mirror records into the server, and
 * FinishInitialize sorts the home tab and starts the mirror. After that DoUpdate has to run every
 * frame, because it also drives the server and sends inspector values to a connected client about
 * once a second.
 */
#include "debug/panel/DebugManager.h"

#include <malloc.h>

#include <map>

#include "debug/console/LogExport.h"
#include "debug/panel/DragToPointer.h"
#include "engine/assets/Resources.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(DebugManager);

constexpr char HOME_TAB[] = "HOME";

void DebugManager::OnCreate() {
    showButton->onClick.Listen(this, [this] { Show(true); });
    showButton->Object()->Add<DragToPointer>();
    closeButton->onClick.Listen(this, [this] { Show(false); });
    homeButton->onClick.Listen(this, [this] { ShowTab(HOME_TAB); });
    previousButton->onClick.Listen(this, [this] { SwitchTab(false); });
    nextButton->onClick.Listen(this, [this] { SwitchTab(true); });
    // Saved before ShowTab first replaces it, so that an unknown tab name can put it back. The
    // home tab follows at once because the other tabs place their buttons there.
    emptyContent = scrollView->content;
    Tab(HOME_TAB);
    Show(false);
}

// An unknown name makes the tab, even when the caller only looks it up. The reference points into
// a vector, so it holds only until the next tab is made.
DebugManager::ContainerInfo& DebugManager::Tab(const std::string& tabName) {
    const auto found = std::ranges::find(containerInfos, tabName, &ContainerInfo::name);
    if (found != containerInfos.end()) return *found;

    // CreateButton calls Tab again for the home tab; that one exists already, so the recursion
    // ends there.
    if (tabName != HOME_TAB) CreateButton(tabName, [this, tabName] { ShowTab(tabName); }, HOME_TAB);
    SceneObject* container = Resources::Load<Template>("Debug/Tab")->Instantiate(scrollView->Object());
    container->name = tabName;
    container->SetActive(false);
    return containerInfos.emplace_back(ContainerInfo{.name = tabName, .root = container});
}

void DebugManager::GenerateDebugUIData() {
    debugServer.debugTabs.clear();
    for (const ContainerInfo& tab : containerInfos) {
        if (!tab.mirrorItems.empty()) debugServer.debugTabs.push_back({tab.name, tab.mirrorItems});
    }
}

void DebugManager::FinishInitialize(LogHistory& history, const DebugSettings& settings, bool internetAvailable) {
    auto homeEntries = Tab(HOME_TAB).root->Children();
    // Drops the kind that AddEntry put in front: "Button_Sound" gives "Sound". Without an
    // underscore, npos + 1 wraps to 0 and the whole name stays.
    const auto keyOf = [](const Handle<SceneObject>& entry) { return entry->name.substr(entry->name.find('_') + 1); };
    std::ranges::stable_sort(homeEntries, {}, keyOf);
    for (const auto& entry : homeEntries) {
        entry->SetAsLastSibling();
        sortedHomeTabNames.push_back(keyOf(entry));
    }
    ShowTab(HOME_TAB);

    if (!internetAvailable) return;
    try {
        debugServer.Init(history, settings);
        // Reached only once the server listens; until then the overlay shows the initial "NO
        // INTERNET".
        ipStr = settings.address;
    } catch (const std::runtime_error& error) {
        Log::Warning("The debug mirror is off: {}", error.what());
    }
}

void DebugManager::Show(bool val) {
    root->SetActive(val);
    showButton->Object()->SetActive(!val);
}

void DebugManager::ShowTab(const std::string& tabName) {
    // Set even for a name without a tab, so that SwitchTab can step on from it: the sorted names
    // cover all home entries, not just tabs.
    currentTab = tabName;
    // A name of no tab shows nothing, as the panel's empty tab does.
    if (std::ranges::find(containerInfos, tabName, &ContainerInfo::name) == containerInfos.end()) {
        scrollView->content = emptyContent;
    }
    for (const ContainerInfo& tab : containerInfos) {
        tab.root->SetActive(tab.name == tabName);
        if (tab.name != tabName) continue;
        tabText->text = tabName;
        scrollView->StopMovement();
        scrollView->content = &tab.root->Rect();
    }
}

void DebugManager::SwitchTab(bool isNext) {
    const int count = static_cast<int>(sortedHomeTabNames.size());
    if (count <= 1) return ShowTab(currentTab);
    const auto found = std::ranges::find(sortedHomeTabNames, currentTab);
    // A tab that is not listed counts as -1, so next gives (-1 + 1) % count = 0, the first name.
    // Going back adds count - 1 because a negative remainder would be no index: from 0 of 5, (0 +
    // 4) % 5 = 4.
    const int index = found == sortedHomeTabNames.end() ? -1 : static_cast<int>(found - sortedHomeTabNames.begin());
    ShowTab(sortedHomeTabNames[(index + (isNext ? 1 : count - 1)) % count]);
}

void DebugManager::FilterButtonInTab(const std::string& searchKey, const std::string& tabName) {
    for (const auto& [name, button] : Tab(tabName).searchable) {
        // An empty key is found in every name, so it brings all the searchable buttons back.
        button->SetActive(ToLower(name).find(ToLower(searchKey)) != std::string::npos);
    }
}

void DebugManager::DoUpdate() {
    for (const DebugInspector& inspector : inspectors) {
        if (!inspector.inspectorText->IsLive()) continue;
        inspector.inspectorText->text = fmt::format("[{}]\n{}", inspector.displayName, inspector.callback.call());
    }
    // Each frame closes a tenth of the gap, which steadies the figure. From 0, frames of 0.016 s
    // give 0.0016, then 0.00304, so the first readings are too short.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;
    overlay->text = Time::Scale() > 0 ? OverlayText() : "";

    debugServer.DoUpdate();
    if (!debugServer.IsClientConnected()) return;
    // The timer starts at 1, so the first connected frame sends at once. Subtracting 1 keeps the
    // overshoot: 1.006 leaves 0.006.
    sendMessageTimer += Time::Delta();
    if (sendMessageTimer >= 1) {
        sendMessageTimer -= 1;
        SendInspectors();
    }
}

void DebugManager::SendInspectors() {
    DebugInspectorData data;
    for (const DebugInspector& inspector : inspectors) {
        if (inspector.isMirrored) data.inspectorList.push_back({inspector.displayName, inspector.callback.call()});
    }
    if (!data.inspectorList.empty()) debugServer.SendMessage(DebugUIDataWrapperType::Inspector, ToJson(data));
}

std::string DebugManager::DeviceInfo() const {
    std::map<std::string, std::string> facts;
    for (auto& [label, value] : DescribeHardware()) facts[label] = std::move(value);
    const Vec2 screen = Screen::Size();
    // Adds the unit to numbers only: "2048" becomes "2048MB", while an empty or worded value stays
    // as it is. The cast is needed because isdigit is undefined for negative char values.
    const auto megabytes = [](const std::string& value) {
        return value.empty() || !std::isdigit(static_cast<unsigned char>(value[0])) ? value : value + "MB";
    };
    // The text's font has no tab, so the indents are spaces.
    return fmt::format(" OS : {}\n CPU: {} \n    [{} cores]\n GPU: {} \n    {} \n    VRAM: {}\n RAM: {}\n RES: {}x{}\n",
                       facts["Operating System"], facts["Processor Type"], facts["Processor Count"],
                       facts["Graphics Device Name"], facts["Graphics Device Version"],
                       megabytes(facts["Graphics Memory Size"]), megabytes(facts["System Memory Size"]), screen.x,
                       screen.y);
}

std::string DebugManager::OverlayText() const {
    // Shifting by 20 turns bytes into whole mebibytes: 50,000,000 shows as 47.
    std::string text =
        fmt::format("Ver:{} \n{:.1f} ms ({:.0f} fps)\nIP {}\nMEM ALLOC: {} MB\n{}\n", versionStr, deltaTime * 1000,
                    deltaTime > 0 ? 1 / deltaTime : 0, ipStr, mallinfo2().uordblks >> 20, overlayNote);
    if (showEventSystem) {
        const Vec2 pointer = Input::PointerPosition();
        text += fmt::format("Pointer: {:.0f}, {:.0f} {}\nTouches: {}\n", pointer.x, pointer.y,
                            Input::IsPointerHeld() ? "held" : "up", Input::Touches().size());
    }
    if (showDeviceInfo) text += DeviceInfo();
    return text;
}

}  // namespace gb
