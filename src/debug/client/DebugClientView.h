#pragma once

#include <optional>

#include "debug/client/DebugClient.h"
#include "debug/console/LogHistoryView.h"

namespace gb {

/// The window of gearbout-debug: the connection, tabs beside their entries, and the log below.
class DebugClientView : public Tracked {
public:
    DebugClientView(DebugClient& client, std::string address, int port);

    void Connect();
    void OnGUI();

    /// Puts a text on the system's clipboard.
    Signal<const std::string&> onCopy;

private:
    bool MatchesSearch(const DebugClient::Entry& entry) const;
    void DrawToolbar();
    void DrawTabs();
    void DrawEntry(DebugClient::Entry& entry);
    void DrawTextViewer();
    void DrawSavePrompt();

    DebugClient& client;
    LogHistoryView logView;
    std::string address;
    int port;
    std::string currentTab;
    std::string search;
    /// What last happened, beside the connection's state.
    std::string notice;
    std::string viewerTitle;
    std::optional<std::string> viewerText;
    std::optional<std::string> downloadedLog;
    std::string savePath;
};

}  // namespace gb
