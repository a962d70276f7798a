/*
 * Serves one remote client at a time, driven by DoUpdate, which does nothing until Init has made
 * the listener. A new client first gets a snapshot of the tabs and the log; after that, log items
 * are passed on as they are added. Incoming commands are looked up in methods, which the panel
 * fills.
 */
#include "debug/remote/DebugServer.h"

#include "debug/console/LogExport.h"
#include "debug/console/LogHistory.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "platform/Activity.h"

namespace gb {

void DebugServer::Init(LogHistory& inHistory, const DebugSettings& settings) {
    // Made first because it may throw: the history is then not listened to, and DoUpdate stays
    // idle. The history is kept by pointer, so it must outlive its use here.
    listener = std::make_unique<DebugListener>(settings.address, settings.port, settings.peers);
    logFile = Activity::Instance().PersistentDataPath() / "logFile.txt";
    history = &inHistory;
    history->logHistoryItemAdded.Listen(this, [this](const LogHistoryItem& item) {
        if (IsClientConnected()) SendMessage(DebugUIDataWrapperType::Log, ToJson(item));
    });
}

void DebugServer::DoUpdate() {
    if (!listener) return;
    if (!IsClientConnected()) {
        connection = listener->Accept();
        if (!connection) return;
        const DebugUIInitData snapshot{debugTabs, {history->logItems.begin(), history->logItems.end()}};
        SendMessage(DebugUIDataWrapperType::UI, ToJson(snapshot));
    }
    for (const std::string& message : connection->Exchange()) Guarded([&] { HandleMessage(message); });
}

void DebugServer::SendMessage(DebugUIDataWrapperType type, std::string data) {
    // The data is text already and becomes a string inside the envelope, so a client parses JSON
    // data in two steps. Without a client the message is dropped.
    if (IsClientConnected()) connection->Send(ToJson(DebugUIDataWrapper{type, std::move(data)}));
}

void DebugServer::HandleMessage(const std::string& message) {
    DebugCommand command;
    try {
        command = FromJson<DebugCommand>(message);
    } catch (const std::runtime_error&) {
        return;
    }
    // Needs no handler's name, so it is dealt with before the lookup. The key pairs type and name,
    // so a button and a slider may share a name.
    if (command.type == DebugCommandType::DownloadLog) return SendFullLog();
    const auto method = methods.find({command.type, command.data});
    if (method != methods.end() && !command.data.empty()) method->second(command.data2);
}

void DebugServer::SendFullLog() {
    const std::string page = LogAsHtml(*history);
    try {
        WriteFile(logFile, page);
    } catch (const std::runtime_error& error) {
        // An error, and not the exception that would open the console and stop a bot.
        return Log::Error("The log cannot be downloaded: {}", error.what());
    }
    SendMessage(DebugUIDataWrapperType::FullLog, page);
}

}  // namespace gb
