/*
 * Tests the debug panel, its remote client and the autoplay bot against the running game. DebugRun
 * starts the game with a panel, then works entries in two ways: real taps through Player where the
 * handling of the panel itself is tested, and directly emitted events where only the effect of an
 * entry matters. The remote client talks to the panel over a real socket, so those steps have to
 * let real time pass while they step the game. Since many entries change the save or end the
 * match, the groups are parted by restarts.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "app/audio/AudioManager.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "battle/arena/StageManager.h"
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
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/rewards/RewardParticle.h"
#include "online/social/SocialHandler.h"
#include "online/socialnetwork/FBHandler.h"
#include "platform/desktop/AlertDialog.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Online.h"
#include "playtest/scenarios/Services.h"
#include "playtest/scenarios/Shell.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialManager.h"

namespace gb {
namespace {

/// These end the run or the match, so the sweep leaves them to steps of their own.
const std::set<std::string> ENDINGS = {"Button_Clear UserData",   "Button_Force GDPR Reset",
                                       "Button_Finish Match Win", "Button_Finish Match Lose",
                                       "Button_Spawn 1000 boxes", "Button_Change game state"};

// Needs the main menu on screen, and returns once the match is in play rather than when it starts
// to load.
void StartMatch(Playtest& test, Player& hands) {
    hands.Tap("buttonPlay");
    test.WaitFor("the match",
                 [&] { return GameOf(test).offlineMatchManager->currentMatchState == OfflineMatchState::Playing; });
}

// One run of all the panel's checks. It keeps only the test and the hands, and looks up the game's
// objects when they are needed, because each Restart replaces the game and would leave stored
// pointers dangling.
class DebugRun {
public:
    DebugRun(Playtest& test, Player& hands) : test(test), hands(hands) {}

    void Play() {
        Start();
        LookAround();
        UseMirror();
        TransferSave();
        Restart();
        CheckEffects();
        Restart();
        FinishMatchByCommand();
        // Swept once from the main menu and once inside a match, as many entries act on whatever
        // is running. Each pass gets a fresh game, because the sweep finishes with entries that
        // end the match.
        for (const bool isInMatch : {false, true}) {
            Restart();
            if (isInMatch) StartMatch(test, hands);
            Sweep();
        }
        for (const char* wipe : {"Clear UserData", "Force GDPR Reset"}) {
            Restart();
            Press(wipe);
            test.Check(Engine::Instance().IsQuitRequested(), "a wipe quits");
            // Looked up while the game that was asked to quit still exists; the next Restart is
            // what ends it.
            test.Check(!Orvel::Save().HasKey(Parameter::USERDATA_KEY), "a wipe removes the save");
        }
    }

private:
    DebugManager& Panel() const { return *test.Game().debugHandler->panel; }
    int Scrap() const { return GameOf(test).inventory->GetCurrencyAmount(CurrencyType::ScrapMaterials); }
    // Null when the panel has no such entry. The name carries the kind in front, as in "Button_FB
    // Login" or "Slider_Set Delta 1".
    SceneObject* Entry(const std::string& name) const { return Panel().Object()->Find(name); }

    void Start() {
        test.StartGame();
        // Port 0 lets the system pick a free one, so runs side by side do not collide; UseMirror
        // asks the server which it got. This has to come after StartGame, which makes the game
        // that Init is given.
        test.Game().debugHandler->Init(test.Game(), {.port = 0});
        WaitForScreen(test, GameState::MainMenu);
        test.Wait(1);
    }

    void Restart() {
        test.QuitGame();
        Start();
    }

    // Emits the click without a tap, so the entry may be on a hidden tab or the panel closed. The
    // label must match to the last character. The wait after it gives the game some frames to act.
    void Press(const std::string& label) {
        test.Check(Entry("Button_" + label), "the panel has " + label);
        Entry("Button_" + label)->Get<Button>()->onClick.Emit();
        test.Wait(0.2);
    }

    void LookAround() {
        hands.Tap(Panel().showButton);
        test.Shot("debug-home");
        ScrollByThumb();
        hands.Tap("Button_CAMERA");
        // Compared with the value before the tap, so the check holds whichever projection the game
        // starts with. The second tap puts it back.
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
        // The first row: the warning, whose stack trace opens below it.
        const Area window = Player::Find("DEBUGConsole/Window/Surface")->FindRect()->WorldArea();
        // Measured from the window's lower edge: in a window from 0 to 1000 the tap lands at 810.
        hands.TapAt({window.Center().x, window.min.y + window.size.y * 0.81f});
        test.Wait(0.2);
        test.Shot("debug-console-expanded");
        // Enough lines to scroll, which a drag down then pulls back from the newest.
        for (int line = 1; line <= 40; ++line) Log::Warning("Line {} of many", line);
        test.Wait(0.2);
        test.Shot("debug-console-newest");
        // From 30 percent of the window's height down to 5 percent, so both ends stay inside it.
        hands.Drag(window.Center() - Vec2(0, window.size.y * 0.2f), window.Center() - Vec2(0, window.size.y * 0.45f));
        test.Wait(0.2);
        test.Shot("debug-console-dragged");
        hands.Type("`");
        hands.Tap(Panel().closeButton);
    }

    /// HOME lists more tabs than the panel holds: dragging the bar's thumb brings its end into view and back. A short
    /// tab, or a dropdown list that fits, has no bar, and the entries take the bar's room.
    void ScrollByThumb() {
        test.Wait(0.1);
        const RectTransform& home = Entry(Panel().currentTab)->Rect();
        // Where the tab's top edge rests before any scrolling. The first drag must lift it, and
        // the second must bring it back to within a pixel.
        const float top = home.WorldArea().Max().y;
        SceneObject* thumb = Player::Find("ScrollbarVertical/thumb");
        test.Check(thumb != nullptr, "a long tab has a scroll bar");
        const Area bar = thumb->Parent()->Rect().WorldArea();
        hands.Drag(Player::CenterOf(thumb), {bar.Center().x, bar.min.y});
        test.Wait(0.2);
        test.Shot("debug-home-scrolled");
        // At the end of the tab its lower edge has come up to the lower edge of the bar, with one
        // pixel allowed for rounding.
        test.Check(home.WorldArea().Max().y > top && home.WorldArea().min.y > bar.min.y - 1,
                   "the thumb scrolls the tab to its end");
        hands.Drag(Player::CenterOf(thumb), {bar.Center().x, bar.Max().y});
        test.Wait(0.2);
        test.Check(std::abs(home.WorldArea().Max().y - top) < 1, "the thumb scrolls the tab back to its start");

        hands.Tap("Button_REMOTE CLIENT");
        test.Wait(0.2);
        test.Check(!Player::Find("ScrollbarVertical"), "a short tab has no scroll bar");
        // The bar's area was copied while it was on screen, so it can still be compared with after
        // the bar is gone.
        test.Check(Entry("Dropdown_Dropdown Test")->Rect().WorldArea().Max().x > bar.min.x,
                   "a short tab's entries take the bar's room");
        test.Shot("debug-short-tab");
        hands.Tap("Dropdown_Dropdown Test");
        test.Wait(0.1);
        SceneObject* list = Player::Find("DropdownBlocker");
        // Looked up through the list, since Player::Find passes over inactive objects and could
        // not tell a hidden bar from a missing one.
        SceneObject* listBar = list ? list->Find("Scrollbar") : nullptr;
        test.Check(listBar && !listBar->IsActive(), "a short dropdown list has no scroll bar");
        Entry("Dropdown_Dropdown Test")->Get<Dropdown>()->Close();
        hands.Tap(Panel().homeButton);
    }

    /// The socket runs on real time, and the game does not.
    void Await(DebugClient& client, const std::string& what, const std::function<bool()>& condition) {
        // Each try sleeps 2 ms, lets the client read and then tests, and WaitFor steps the game
        // between tries. At 60 fps the limit of 30 s is 1800 frames, which the sleep stretches to
        // at least 3.6 s of real time for the socket.
        test.WaitFor(what, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            client.DoUpdate();
            return condition();
        });
    }

    /// Noise that looks like no message, then one that only ends like one, each on a connection of its own.
    void SendNoise(int port) {
        // Seeded from the options, so a run that fails can be repeated with the same bytes.
        std::mt19937 random(test.options.seed);
        for (const std::string ending : {"", "|END|"}) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            test.Check(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "noise connects");
            std::string noise(100'000, '\0');
            for (char& byte : noise) byte = static_cast<char>(random());
            noise += ending;
            // The game closes the connection once the noise passes a message's size; the rest is then refused.
            for (size_t sent = 0; sent < noise.size();) {
                const ssize_t count =
                    send(socket, noise.data() + sent, noise.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                // The game reads its socket only as it is stepped from this same thread, so a send
                // that blocked could wait for ever. A full buffer gives EAGAIN, counts as 0 bytes
                // and is tried again after a step. Any other error means that the game has closed
                // the connection, which MSG_NOSIGNAL reports here instead of killing the process.
                if (count < 0 && errno != EAGAIN) break;
                sent += std::max<ssize_t>(count, 0);
                test.Step();
            }
            close(socket);
            test.Wait(0.2);
        }
    }

    void UseMirror() {
        const int port = Panel().debugServer.Port();
        // Before the client connects, so that the mirror also shows that the server still serves
        // after the noise.
        SendNoise(port);
        DebugClient client;
        client.Connect("127.0.0.1", port);
        Await(client, "the mirrored panel", [&] { return client.uiReady; });
        // Finds an entry by its shown name in whichever tab has it, and throws when none has. It
        // is asked afresh at each use, because an update of the client may change the tabs that
        // the reference points into.
        const auto entry = [&](const std::string& name) -> DebugClient::Entry& {
            for (auto& tab : client.tabs) {
                const auto found = std::ranges::find(tab.entries, name, &DebugClient::Entry::displayName);
                if (found != tab.entries.end()) return *found;
            }
            throw std::runtime_error("the mirror has no " + name);
        };

        // Two presses of 40 each: from 100 it must reach 180. A lost or doubled command would give
        // 140 or 220, and the wait would run out.
        const int expected = Scrap() + 2 * 40;
        client.Submit(entry("Input Scrap Material"), "40");
        client.Press(entry("Add Scrap Material"));
        client.Press(entry("Add Scrap Material"));
        client.Move(entry("Set Delta 1"), 0.25f);
        Await(client, "every command", [&] { return entry("Scrap Material").shownValue == std::to_string(expected); });
        test.Check(Entry("Slider_Set Delta 1")->GetInChildren<Slider>()->value == 0.25f, "the slider follows");

        // Holds the text that ends a message and 10,000 more characters, so it arrives whole only
        // if neither the marker nor the length cuts it. The count of exactly 1 also rules out a
        // line sent twice.
        const std::string line = "<b>|END|" + std::string(10'000, 'x');
        Log::Info("{}", line);
        Await(client, "the log line",
              [&] { return std::ranges::count(client.logHistory.logItems, line, &LogHistoryItem::logMessage) == 1; });

        client.Connect("127.0.0.1", port);
        std::string page;
        client.onFullLog.Listen(&Panel(), [&](const std::string& text) { page = text; });
        // A command for a handler that does not exist goes first, so the log that follows shows
        // that the connection outlived it.
        client.SendMessage({DebugCommandType::Button, DebugUIDataParseType::None, "NoSuchHandler"});
        client.DownloadLog();
        Await(client, "the log, over a second connection", [&] { return !page.empty(); });
        test.Check(page.find("&lt;b&gt;|END|") != page.npos, "the exported log is escaped");

        // The configuration's rows depend on the server; only its first is fixed.
        size_t entries = 0;
        for (const auto& tab : client.tabs) {
            const bool isConfig = tab.name == "CONFIG";
            // The configuration tab adds 1 when its first row is the expected one and 0 otherwise,
            // however many rows follow. The other tabs must therefore bring 175 of the 176.
            entries += isConfig ? tab.entries.at(0).displayName == "Current Config" : tab.entries.size();
        }
        test.Check(client.tabs.size() == 27 && entries == 176, "every tab and entry is mirrored");
        test.report["tabs"] = client.tabs.size();
        test.report["entries"] = entries;

        client.testInspectorData = R"({"inspectorList":[{"inspectorName":"Made up","inspectorValue":"by hand"}]})";
        client.DoUpdate();
        test.Check(client.tabs.front().entries.front().shownValue == "by hand", "test mode shows its own values");
        test.Check(!client.lastMessage.empty(), "the client keeps the last message");
    }

    void TransferSave() {
        Press("Get All Parts And Bots");
        const size_t robots = test.Game().userData.ownedBots.size();
        const int scrap = Scrap();
        Press("Write Nakama UserData");
        // Changes the scrap after the save was written. Without it the last check would pass even
        // if loading did nothing.
        Press("Add Scrap Material");
        Press("List Nakama UserData");
        test.Check(Scrap() > scrap && robots > 1, "the game has moved on from the save");
        // The button is named after the version with a space behind it, and the lookup needs that
        // space.
        Press(Panel().versionStr + " ");
        test.Check(Engine::Instance().IsQuitRequested(), "loading a save restarts the game");
        Restart();
        test.Check(Scrap() == scrap && test.Game().userData.ownedBots.size() == robots, "the QA save is back");
    }

    /// What the panel shows, which it updates only on the tab in view.
    std::string Shown(const std::string& tab, const std::string& inspector) {
        Panel().Show(true);
        Panel().ShowTab(tab);
        test.Step();
        // The text has a name line and then the value, so "Name\nvalue" gives "value". Without a
        // line break find gives npos, which plus one wraps to 0, and the whole text comes back.
        const std::string text = Entry("Inspector_" + inspector)->GetInChildren<Text>()->text;
        Panel().Show(false);
        return text.substr(text.find('\n') + 1);
    }

    // Reports the end of an edit with this text, as if it had been typed; no key is pressed and
    // the field need not be in view.
    void Type(const std::string& input, const std::string& text) {
        Entry("InputField_" + input)->GetInChildren<InputField>()->onEndEdit.Emit(text);
    }

    void Select(const std::string& dropdown, int index) {
        Entry("Dropdown_" + dropdown)->Get<Dropdown>()->SetValue(index);
    }

    void DismissAlerts() {
        // The first wait gives an alert from the last command time to show. The shorter ones let
        // the next alert take the place of the one just read.
        for (test.Wait(0.2); Player::Find<AlertDialog>(); test.Wait(0.1)) ReadAlert(test, hands);
    }

    std::string NextAlert() {
        test.Wait(0.2);
        return ReadAlert(test, hands);
    }

    /// One entry of each tab that the sweep cannot judge by itself, and what it should have changed.
    void CheckEffects() {
        UIManager& ui = *GameOf(test).ui;
        Press("onlineConfig");
        test.Check(Orvel::Save().GetInteger(Parameter::DEBUG_OVERRIDE_TARGET_CONFIG_KEY) == 1 &&
                       Orvel::Save().GetString(Parameter::TARGET_CONFIG_KEY) == "onlineConfig",
                   "CONFIG chooses the server's configuration");
        test.Check(Shown("CONFIG", "Current Config") == "onlineConfig", "CONFIG shows the choice");

        Type("Input Test", "typed");
        test.Check(Shown("REMOTE CLIENT", "Input Test") == "typed", "REMOTE CLIENT keeps what is typed");

        // Alerts left by earlier entries would be read in place of the one this step is about, so
        // they are cleared first.
        DismissAlerts();
        Press("Show Alert");
        test.Check(NextAlert() == "Showing Alert", "MISC shows an alert");

        test.Check(Shown("FIREBASE", "Is Auth Success") == "True", "FIREBASE sees the signed-in backend");

        const TrackingData& tracking = SupportOf(test).trackingHandler->trackingData;
        // The count is copied, because the reference above follows the live data and would show no
        // difference.
        const int spent = tracking.virtualItemSpendCount;
        Press("Track Virtual Coin 1");
        test.Check(tracking.virtualItemSpendCount == spent + 1, "TRACKING counts the spending");

        Press("FB Login");
        hands.Tap("Login/Ada");
        hands.Tap("Login/confirmButton");
        test.WaitFor("the social network's login", [&] { return SupportOf(test).fbHandler->IsLoggedIn(); });
        DismissAlerts();
        Press("FB Logout");
        test.Check(!SupportOf(test).fbHandler->IsLoggedIn(), "FB logs in and out");

        Press("Share Link");
        test.Check(!test.opened.empty() && test.opened.back().find("gearbout.example") != std::string::npos,
                   "SHARE hands the link to the desktop");

        CheckVideo();

        DismissAlerts();
        Press("Upload CloudSave");
        test.Check(NextAlert() == "Upload True", "ONLINE uploads the cloud save");

        Press("Join Tournament");
        test.Wait(1);
        // Asks the server for the account instead of trusting the game's own state, so the check
        // covers what was really stored.
        const auto account = Answer(test, SupportOf(test).socialHandler->AccountGet());
        const auto metadata = account ? SocialHandler::GetUserMetadataFrom(account->metadata) : std::nullopt;
        test.Check(metadata && !metadata->tournamentId.empty(), "TOURNAMENT joins one");

        Press("Show no internet popup");
        WaitForPopup(test, PopupState::NoInternet);
        DismissAlerts();
        hands.Tap("retryButton");
        WaitForNoPopup(test);

        const int trophies = Inventory().GetCurrencyAmount(CurrencyType::Trophy);
        Type("Trophy Amount", "7");
        Press("Add Trophy");
        test.Check(Inventory().GetCurrencyAmount(CurrencyType::Trophy) == trophies + 7, "MILESTONE TROPHY adds");
        Press("Reset Trophy Progress");
        test.Check(Inventory().GetCurrencyAmount(CurrencyType::Trophy) == 0, "MILESTONE TROPHY resets");

        Type("Particle Amount", "5");
        Press("Play Flying Particle");
        test.Check(
            std::ranges::any_of(ui.rewardParticlePool, [](const auto& one) { return one && one->IsAnimating(); }),
            "PARTICLE flies");

        Press("Use Variant Gameplay View");
        test.Check(ui.currentUsedGameplayView == 1, "UI switches the gameplay view");
        Press("Use Default Gameplay View");
        test.Check(ui.currentUsedGameplayView == 0 && Shown("UI", "Next Gameplay View") == ui.gameplayView[0]->Name(),
                   "UI switches it back");

        // Last, since a lesson shown out of turn may come back on the next screen.
        TutorialManager& tutorial = *GameOf(test).tutorial;
        Select("Select Tutorial", static_cast<int>(TutorialEvent::Garage));
        Press("Show Tutorial");
        test.Check(tutorial.currTutorial == TutorialEvent::Garage, "TUTORIAL starts the chosen lesson");
        Press("Finish Tutorial");
        test.Check(tutorial.currTutorial == TutorialEvent::TutorialEvent_Count, "TUTORIAL finishes it");
    }

    /// The content build makes the clip: three seconds of 360 by 640.
    void CheckVideo() {
        // The last check takes the next alert for the end of the clip, so none may be left from
        // before.
        DismissAlerts();
        Press("Play Video Local");
        test.WaitFor("the video",
                     [] { return Player::Find<VideoPlayer>() && Player::Find<VideoPlayer>()->IsPlaying(); });
        const VideoPlayer& player = *Player::Find<VideoPlayer>();
        test.Check(player.Picture()->Width() == 360, "VIDEO shows the clip's pictures");
        // One second into the clip, which leaves enough of it to pause and resume before it ends
        // by itself.
        test.Wait(1);
        test.Shot("debug-video");
        Press("Pause Video");
        test.Check(!player.IsPlaying(), "VIDEO pauses");
        Press("Resume Video");
        test.Check(player.IsPlaying(), "VIDEO resumes");
        test.Check(NextAlert() == "Video Finished playing", "VIDEO plays to the end");
    }

    InventoryManager& Inventory() const { return *GameOf(test).inventory; }

    void FinishMatchByCommand() {
        StartMatch(test, hands);
        const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
        test.Wait(1);
        test.Check(Shown("MAP", "Max materials on Map") ==
                       std::to_string(GameOf(test).stageManager->mapData->maxScrapMaterials),
                   "MAP reads the arena");
        Panel().Show(false);
        Press("Finish Match Win");
        test.Check(match.currentMatchState == OfflineMatchState::Finished, "the match ends");
        test.Check(match.ranking.front()->baseOwner == match.playerCharacter, "the player wins");
    }

    void Sweep() {
        // The sweep also works the entry that throws on purpose and the ones that play videos.
        // Both errors must be declared before it starts, as ExpectError excuses only what is
        // logged later.
        test.ExpectError("Uncaught exception created from UI.");
        test.ExpectError("Cannot play the video");
        const bool wasAudible = Orvel::Audio().IsAudioEnabled(GameAudioType::BGM);
        // Counted from zero, so that only the sweep's own rumbles reach the check.
        test.pulses = 0;
        Panel().Show(true);
        // Goes through a copy of the list, so an entry that makes the panel change its tabs cannot
        // upset the loop.
        for (const auto& tab : std::vector(Panel().containerInfos)) {
            Panel().ShowTab(tab.name);
            test.Step();
            for (SceneObject* entry : tab.root->Children()) {
                if (!ENDINGS.contains(entry->name)) Work(*entry);
            }
        }
        CheckSweep(wasAudible);
        // Three of the six endings. The two wipes are pressed in Play, and the win in
        // FinishMatchByCommand.
        for (const char* ending : {"Spawn 1000 boxes", "Finish Match Lose", "Change game state"}) Press(ending);
    }

    void CheckSweep(bool wasAudible) {
        // The expected values follow from what Work puts in: every field gets "2", and every
        // dropdown its second choice. Changing those inputs means changing these checks.
        test.Check(Parameter::BUILD_DELAY == 2, "CHARACTER sets the tuning");
        test.Check(GameOf(test).offlineMatchManager->showAIDebug, "AI shows its states");
        test.Check(!test.Game().debugHandler->DEBUGShouldShowInterstitial, "ADS turns interstitials off");
        test.Check(Orvel::Copy().currentLanguage == LangSupport::ID, "COPY switches the language");
        test.Check(Orvel::Audio().IsAudioEnabled(GameAudioType::BGM) != wasAudible, "AUDIO toggles the sound");
        test.Check(test.pulses >= 3, "HAPTIC rumbles");
        // Exactly one, since each sweep has a newly started game with a history of its own.
        test.Check(test.Game().debugHandler->debugConsole->logHistory.Count(LogType::Exception) == 1,
                   "the test crash is logged");
    }

    // The kinds are tried one by one and not as alternatives, so an entry made of several controls
    // has each of them worked. The short wait lets the effects run before the next entry.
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

// Starts the game without DebugRun's call to Init, so it also shows what a normal start leaves
// out. The first bot must see a whole match through and then stop by itself; the second must stop
// when an exception is logged.
void AutoPlay(Playtest& test, Player& hands) {
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    test.Check(!test.Game().debugHandler->panel, "a normal start has no panel, and so no port");
    StartMatch(test, hands);

    AutoPlayBot bot;
    bot.Init(GameOf(test));
    WaitForScreen(test, GameState::MatchFinished);
    test.Check(bot.IsRunning() && Time::Scale() == 25, "the bot sits through the match");
    // Five seconds in place of the usual thirty, so a bot that lingers on the podium fails soon.
    test.WaitFor("the bot to stop on the podium", [&] { return !bot.IsRunning(); }, 5);

    AutoPlayBot second;
    second.Init(GameOf(test));
    test.ExpectError("made up");
    // Logged from another thread, as an exception may come from any. Joining first makes sure that
    // the line is written before the game is stepped.
    std::thread([] { Log::Write(LogLevel::Exception, "made up"); }).join();
    test.Wait(0.2);
    test.Check(!second.IsRunning(), "an exception stops the bot");
}

GB_SCENARIO("debug", Debug);
GB_SCENARIO("autoplay", AutoPlay);

}  // namespace
}  // namespace gb
