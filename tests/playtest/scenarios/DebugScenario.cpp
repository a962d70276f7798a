#include <thread>

#include "app/audio/AudioManager.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "debug/AutoPlayBot.h"
#include "debug/DebugHandler.h"
#include "debug/client/DebugClient.h"
#include "debug/console/DebugConsole.h"
#include "debug/panel/DebugManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "garage/inventory/InventoryManager.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

/// These end the run or the match, so the sweep leaves them to steps of their own.
const std::set<std::string> ENDINGS = {"Button_Clear UserData",   "Button_Force GDPR Reset",
                                       "Button_Finish Match Win", "Button_Finish Match Lose",
                                       "Button_Spawn 1000 boxes", "Button_Change game state"};

void StartMatch(Playtest& test, Player& hands) {
    hands.Tap("buttonPlay");
    test.WaitFor("the match",
                 [&] { return GameOf(test).offlineMatchManager->currentMatchState == OfflineMatchState::Playing; });
}

class DebugRun {
public:
    DebugRun(Playtest& test, Player& hands) : test(test), hands(hands) {}

    void Play() {
        Start();
        LookAround();
        UseMirror();
        TransferSave();
        FinishMatchByCommand();
        for (const bool isInMatch : {false, true}) {
            Restart();
            if (isInMatch) StartMatch(test, hands);
            Sweep();
        }
        for (const char* wipe : {"Clear UserData", "Force GDPR Reset"}) {
            Restart();
            Press(wipe);
            test.Check(Engine::Instance().IsQuitRequested(), "a wipe quits");
            test.Check(!Orvel::Save().HasKey(Parameter::USERDATA_KEY), "a wipe removes the save");
        }
    }

private:
    DebugManager& Panel() const { return *test.Game().debugHandler->panel; }
    int Scrap() const { return GameOf(test).inventory->GetCurrencyAmount(CurrencyType::ScrapMaterials); }
    SceneObject* Entry(const std::string& name) const { return Panel().Object()->Find(name); }

    void Start() {
        test.StartGame();
        test.Game().debugHandler->Init(test.Game(), {.port = 0});
        WaitForScreen(test, GameState::MainMenu);
        test.Wait(1);
    }

    void Restart() {
        test.QuitGame();
        Start();
    }

    void Press(const std::string& label) {
        test.Check(Entry("Button_" + label), "the panel has " + label);
        Entry("Button_" + label)->Get<Button>()->onClick.Emit();
        test.Wait(0.2);
    }

    void LookAround() {
        hands.Tap(Panel().showButton);
        test.Shot("debug-home");
        hands.Tap("Button_CAMERA");
        const bool wasOrthographic = GameOf(test).cameraController->camera->orthographic;
        hands.Tap("Button_Toggle Projection");
        test.Check(GameOf(test).cameraController->camera->orthographic != wasOrthographic, "a tap runs an entry");
        hands.Tap("Button_Toggle Projection");
        Panel().ShowTab("CHARACTER");
        Log::Warning("A warning, for the console to show");
        hands.Type("`");
        test.Wait(0.2);
        test.Check(test.Game().debugHandler->debugConsole->IsVisible(), "the back-quote key opens the console");
        test.Shot("debug-console");
        hands.Type("`");
        hands.Tap(Panel().closeButton);
    }

    /// The socket runs on real time, and the game does not.
    void Await(DebugClient& client, const std::string& what, const std::function<bool()>& condition) {
        test.WaitFor(what, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            client.DoUpdate();
            return condition();
        });
    }

    void UseMirror() {
        const int port = Panel().debugServer.Port();
        DebugClient client;
        client.Connect("127.0.0.1", port);
        Await(client, "the mirrored panel", [&] { return client.uiReady; });
        const auto entry = [&](const std::string& name) -> DebugClient::Entry& {
            for (auto& tab : client.tabs) {
                const auto found = std::ranges::find(tab.entries, name, &DebugClient::Entry::displayName);
                if (found != tab.entries.end()) return *found;
            }
            throw std::runtime_error("the mirror has no " + name);
        };

        const int expected = Scrap() + 2 * 40;
        client.Submit(entry("Input Scrap Material"), "40");
        client.Press(entry("Add Scrap Material"));
        client.Press(entry("Add Scrap Material"));
        client.Move(entry("Set Delta 1"), 0.25f);
        Await(client, "every command", [&] { return entry("Scrap Material").shownValue == std::to_string(expected); });
        test.Check(Entry("Slider_Set Delta 1")->GetInChildren<Slider>()->value == 0.25f, "the slider follows");

        const std::string line = "<b>|END|" + std::string(10'000, 'x');
        Log::Info("{}", line);
        Await(client, "the log line",
              [&] { return std::ranges::count(client.logHistory.logItems, line, &LogHistoryItem::logMessage) == 1; });

        client.Connect("127.0.0.1", port);
        std::string page;
        client.onFullLog.Listen(&Panel(), [&](const std::string& text) { page = text; });
        client.SendMessage({DebugCommandType::Button, DebugUIDataParseType::None, "NoSuchHandler"});
        client.DownloadLog();
        Await(client, "the log, over a second connection", [&] { return !page.empty(); });
        test.Check(page.find("&lt;b&gt;|END|") != page.npos, "the exported log is escaped");

        // The configuration's rows depend on the server; only its first is fixed.
        size_t entries = 1;
        for (const auto& tab : client.tabs) entries += tab.name == "CONFIG" ? 0 : tab.entries.size();
        test.Check(client.tabs.size() == 27 && entries == 176, "every tab and entry is mirrored");
        test.report["tabs"] = client.tabs.size();
        test.report["entries"] = entries;
    }

    void TransferSave() {
        Press("Get All Parts And Bots");
        const size_t robots = test.Game().userData.ownedBots.size();
        const int scrap = Scrap();
        Press("Write Nakama UserData");
        Press("Add Scrap Material");
        Press("List Nakama UserData");
        test.Check(Scrap() > scrap && robots > 1, "the game has moved on from the save");
        Press(Panel().versionStr + " ");
        test.Check(Engine::Instance().IsQuitRequested(), "loading a save restarts the game");
        Restart();
        test.Check(Scrap() == scrap && test.Game().userData.ownedBots.size() == robots, "the QA save is back");
    }

    void FinishMatchByCommand() {
        StartMatch(test, hands);
        const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
        Press("Finish Match Win");
        test.Check(match.currentMatchState == OfflineMatchState::Finished, "the match ends");
        test.Check(match.ranking.front()->baseOwner == match.playerCharacter, "the player wins");
    }

    void Sweep() {
        test.ExpectError("Uncaught exception created from UI.");
        test.ExpectError("Cannot play the video");
        const bool wasAudible = Orvel::Audio().IsAudioEnabled(GameAudioType::BGM);
        test.pulses = 0;
        Panel().Show(true);
        for (const auto& tab : std::vector(Panel().containerInfos)) {
            Panel().ShowTab(tab.name);
            test.Step();
            for (SceneObject* entry : tab.root->Children()) {
                if (!ENDINGS.contains(entry->name)) Work(*entry);
            }
        }
        CheckSweep(wasAudible);
        for (const char* ending : {"Spawn 1000 boxes", "Finish Match Lose", "Change game state"}) Press(ending);
    }

    void CheckSweep(bool wasAudible) {
        test.Check(Parameter::BUILD_DELAY == 2, "CHARACTER sets the tuning");
        test.Check(GameOf(test).offlineMatchManager->showAIDebug, "AI shows its states");
        test.Check(!test.Game().debugHandler->DEBUGShouldShowInterstitial, "ADS turns interstitials off");
        test.Check(Orvel::Copy().currentLanguage == LangSupport::ID, "COPY switches the language");
        test.Check(Orvel::Audio().IsAudioEnabled(GameAudioType::BGM) != wasAudible, "AUDIO toggles the sound");
        test.Check(test.pulses >= 3, "HAPTIC rumbles");
        test.Check(test.Game().debugHandler->debugConsole->logHistory.Count(LogType::Exception) == 1,
                   "the test crash is logged");
    }

    void Work(SceneObject& entry) {
        if (auto* dropdown = entry.Get<Dropdown>()) dropdown->SetValue(1);
        if (auto* button = entry.Get<Button>()) button->onClick.Emit();
        if (auto* field = entry.GetInChildren<InputField>()) field->onEndEdit.Emit("2");
        if (auto* slider = entry.GetInChildren<Slider>()) slider->SetValue(1);
        test.Wait(0.05);
    }

    Playtest& test;
    Player& hands;
};

void Debug(Playtest& test, Player& hands) {
    DebugRun(test, hands).Play();
}

void AutoPlay(Playtest& test, Player& hands) {
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    test.Check(!test.Game().debugHandler->panel, "a normal start has no panel, and so no port");
    StartMatch(test, hands);

    AutoPlayBot bot;
    bot.Init(GameOf(test));
    WaitForScreen(test, GameState::MatchFinished);
    test.Check(bot.IsRunning() && Time::Scale() == 25, "the bot sits through the match");
    test.WaitFor("the bot to stop on the podium", [&] { return !bot.IsRunning(); }, 5);

    AutoPlayBot second;
    second.Init(GameOf(test));
    test.ExpectError("made up");
    std::thread([] { Log::Write(LogLevel::Exception, "made up"); }).join();
    test.Wait(0.2);
    test.Check(!second.IsRunning(), "an exception stops the bot");
}

GB_SCENARIO("debug", Debug);
GB_SCENARIO("autoplay", AutoPlay);

}  // namespace
}  // namespace gb
