/*
 * Plays the part of a phone's activity on a desktop. Requests go out through the Desktop callbacks
 * or to the reminders and the account, and answers come back through Send, which posts them to the
 * main thread's mailbox so that none is emitted inside the call that caused it. Three routines
 * started by the constructor run beside this, for the back key, the network and a queue of
 * dialogs.
 */
#include "platform/desktop/DesktopActivity.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Environment.h"
#include "engine/core/RecordJson.h"
#include "engine/flow/MainThread.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "platform/desktop/AlertDialog.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

constexpr float NETWORK_CHECK_SECONDS = 2;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

// Percent-encodes byte by byte, so a space becomes %20 and a UTF-8 é becomes %C3%A9. The char is
// unsigned because isalnum is undefined for most negative values.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isPlain = std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string MailAddress(std::string_view recipient, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", Escaped(recipient), Escaped(subject), Escaped(body));
}

}  // namespace

// Members are initialised in the order of their declaration, so dataFolder must stay declared
// ahead of reminders and account, and reminders ahead of launchReminderType. TakeDue runs whatever
// the setting says; the setting only decides whether its result is kept.
DesktopActivity::DesktopActivity(fs::path folder, const DesktopSettings& settings, Desktop desktop)
    : dataFolder(std::move(folder)),
      desktop(std::move(desktop)),
      reminders(dataFolder / "reminders.json"),
      account(dataFolder / "games-account.json", settings.platformPlayerId),
      launchReminderType(reminders.TakeDue()) {
    // Nothing on a desktop shows a reminder, so the player cannot have tapped one.
    if (!settings.remindersStartGame) launchReminderType = 0;
    // Resuming does not reset the flag: it stays set until it is cleared.
    Engine::Instance().onPause.Listen(this, [this](bool paused) { fromBackground |= paused; });
    WatchBackKey().Start();
    WatchNetwork().Start();
    ShowDialogs().Start();
}

void DesktopActivity::Send(std::string callback, std::string value) {
    // The handle is checked on delivery, as the activity may be gone by then.
    MainThread::OpenMailbox().Post(
        [self = Handle<DesktopActivity>(this), callback = std::move(callback), value = std::move(value)] {
            if (self) self->onMessage.Emit(callback, value);
        });
}

std::string DesktopActivity::DeviceModel() const {
    return fmt::format("{} {}", Kernel().sysname, Kernel().machine);
}

std::string DesktopActivity::CountryCode() const {
    return LocaleCountry();
}

// Version 1.2.3 gives 1'020'300'000. Minor and patch must stay below 100, or their digits run into
// the next field.
int DesktopActivity::VersionCode() const {
    int major = 0, minor = 0, patch = 0;
    std::sscanf(GEARBOUT_VERSION, "%d.%d.%d", &major, &minor, &patch);
    return major * 1'000'000'000 + minor * 10'000'000 + patch * 100'000;
}

std::string DesktopActivity::DeviceUniqueId() const {
    // The folder counts too, so two data folders on one machine are two devices.
    return fmt::format("{:016x}", std::hash<std::string>()(Kernel().nodename + dataFolder.string()));
}

bool DesktopActivity::IsAppInstalled(const std::string& package) const {
    const char* folders = std::getenv("XDG_DATA_DIRS");
    return std::ranges::any_of(Words(folders ? folders : "/usr/local/share:/usr/share", ":"),
                               [&](const fs::path& folder) {
                                   return access((folder / "applications" / (package + ".desktop")).c_str(), F_OK) == 0;
                               });
}

void DesktopActivity::ShowAlert(const std::string& title, const std::string& message) {
    QueueDialog({title, message, true});
}

Routine DesktopActivity::ShowDialogs() {
    while (true) {
        co_await Until([this] { return !dialogs.empty(); });
        const Dialog dialog = std::move(dialogs.front());
        dialogs.pop_front();
        shownDialog = Resources::Load<Template>("Desktop/Alert")->Instantiate<AlertDialog>();
        shownDialog->Show(dialog.title, dialog.message);
        // The handle turns null once the dialog is destroyed; only then does the next one leave
        // the queue.
        co_await Until([this] { return !shownDialog; });
        if (dialog.isAlert) Send("OnNativeAlertClicked", "1");
    }
}

Routine DesktopActivity::WatchBackKey() {
    while (true) {
        co_await NextFrame();
        for (const KeyEvent& event : Input::KeyEvents()) {
            if (!event.isDown || event.isRepeat) continue;
            // One key press does one thing: Enter closes the shown dialog, Escape closes the
            // topmost overlay, and only with no overlay open and no field holding the keyboard
            // does Escape reach the game.
            if (shownDialog && event.key == Key::Enter) {
                shownDialog->Close();
            } else if (event.key == Key::Escape && Overlay::Top()) {
                Overlay::Top()->Close();
            } else if (event.key == Key::Escape && !InputField::HasKeyboard()) {
                Send("OnBackButtonPressed", "1");
            }
        }
    }
}

Routine DesktopActivity::WatchNetwork() {
    // The first reading only sets the baseline, so the start itself sends nothing.
    for (bool wasOnline = IsInternetAvailable();;) {
        co_await UnscaledSeconds(NETWORK_CHECK_SECONDS);
        const bool isOnline = IsInternetAvailable();
        if (std::exchange(wasOnline, isOnline) != isOnline) Send("OnInternetAvailabilityChanged", isOnline ? "1" : "0");
    }
}

bool DesktopActivity::Open(const std::string& target) {
    const bool opened = desktop.open(target);
    if (!opened) Log::Warning("This desktop has nothing to open links, mail or files with.");
    return opened;
}

void DesktopActivity::ShareTo(ShareType type, const std::string& title, const std::string& message,
                              const std::string& imagePath) {
    // An image is handed over as a file, and without one the text goes into a mail with no
    // recipient. Success means that the opener took it, not that the player sent anything.
    AnswerShare(type, Open(imagePath.empty() ? MailAddress("", title, message) : fs::absolute(imagePath).string()));
}

void DesktopActivity::ShareLink(ShareType type, const std::string& title, const std::string& url) {
    AnswerShare(type, Open(MailAddress("", title, url)));
}

void DesktopActivity::AnswerShare(ShareType type, bool shared) {
    Send(shared ? "OnShareSuccess" : "OnShareFailed", DumpJson({{"status", shared}, {"mediaShare", EnumName(type)}}));
}

void DesktopActivity::SendSupportMail(const std::string& title, const std::string& message,
                                      const std::string& recipient) {
    Open(MailAddress(recipient, title, message));
}

// A mail address cannot carry an attachment, so the mail says where the file is.
void DesktopActivity::SendSupportFile(const std::string& filePath, const std::string& title) {
    Open(MailAddress("", title, "Please attach " + fs::absolute(filePath).string()));
}

void DesktopActivity::RestartApp() {
    desktop.restart();
    Engine::Instance().RequestQuit();
}

bool DesktopActivity::CheckStoragePermission() const {
    // Judged by whether the data folder can be written now.
    return access(dataFolder.c_str(), W_OK) == 0;
}

int64_t DesktopActivity::StorageSize() const {
    std::error_code error;
    const fs::space_info space = fs::space(dataFolder, error);
    // Unlike free, available leaves out the blocks reserved for privileged processes. A failed
    // query counts as no space.
    return error ? 0 : static_cast<int64_t>(space.available);
}

void DesktopActivity::WriteCloudSave(const std::string& name, const std::string& data, const std::string& description) {
    // The account returns its result at once, but it still goes through Send, so callers get it
    // later as they would from a slow service.
    Send("OnGoogleCloudSaveFinished", ToJson(account.WriteSave(name, data, description)));
}

void DesktopActivity::LoadCloudSave(const std::string& name) {
    Send("OnGoogleCloudSaveFinished", ToJson(account.LoadSave(name)));
}

}  // namespace gb
