/*
 * Connects the realtime socket to the game. CreateSocket gives the socket handlers that hand each
 * event to the main thread through a mailbox, where notifications, channel messages and match
 * events are queued while the other presence events go straight to their callbacks. Finalize
 * installs the callbacks, and Update, which does nothing until the manager is initialized, drains
 * the queues into them. A notification or message stays queued until a callback accepts it; a
 * match event gets one chance.
 */
#include <utility>

#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {
namespace {

/// Keeps what is refused. An item whose callback throws is dropped, so that it cannot hold up those behind it.
template <class Item, class Callback>
void Offer(std::vector<Item>& pending, const Callback& accept) {
    // With no callback set yet, everything stays queued for a later Update.
    if (!accept) return;
    // The list is emptied before the loop, so refused items and any that arrive during a callback
    // gather in a fresh one. If B is refused out of A, B and C, pending ends up holding just B.
    for (Item& item : std::exchange(pending, {})) {
        Guarded([&] {
            if (!accept(item)) pending.push_back(std::move(item));
        });
    }
}

template <class Event>
void Tell(const std::function<void(const Event&)>& callback, const Event& event) {
    if (callback) callback(event);
}

}  // namespace

void SocialManager::CreateSocket() {
    socket = std::make_shared<RealtimeSocket>(client->Address());
    // Makes a handler for the socket's thread out of one for the main thread.
    const auto posted = [mailbox = MainThread::OpenMailbox(), self = Handle<SocialManager>(this)](auto handler) {
        return [=, handler = std::move(handler)](const auto&... event) {
            // Event and handler are copied into the posted work, because the socket's references
            // need not last until the main thread gets to it.
            mailbox.Post([=] {
                // Tested when the work runs, not when it is posted: the manager may have gone in
                // between.
                if (self) handler(event...);
            });
        };
    };
    socket->SetHandlers({
        .closed = posted([this, closed = std::weak_ptr(socket)] {
            // A late close from a socket that has since been replaced must not tear down its
            // successor, so only the current one counts.
            if (socket && socket == closed.lock()) CleanUpSocket();
        }),
        .streamState = posted([this](const api::StreamState& stream) { OnSocketReceivedStream(stream); }),
        .notification = posted([this](const api::Notification& notification) {
            pendingNotifications.push_back(CreateNotificationDataFrom(notification));
        }),
        .channelMessage = posted([this](const api::ChannelMessage& message) { pendingMessages.push_back(message); }),
        .channelPresence =
            posted([this](const api::PresenceEvent& event) { Tell(callbacks.onChannelPresence, event); }),
        .statusPresence = posted([this](const api::PresenceEvent& event) { Tell(callbacks.onStatusPresence, event); }),
        .streamPresence = posted([this](const api::PresenceEvent& event) { Tell(callbacks.onStreamPresence, event); }),
        .matchPresence = posted([this](const api::PresenceEvent& event) {
            // Presence shares one queue with match states, which keeps the two in order of
            // arrival.
            matchActions.push_back([=, this] { Tell(callbacks.onMatchPresence, event); });
        }),
        .matchState = posted([this](const api::MatchState& state) { OnSocketReceivedMatchState(state); }),
    });
}

void SocialManager::OnSocketReceivedStream(const api::StreamState& stream) {
    try {
        // The stream's state is JSON text for a whole notification. Text that can't be parsed is
        // logged and dropped here, so the exception goes no further.
        pendingNotifications.push_back(FromJson<NotificationData>(stream.state));
    } catch (const std::exception& error) {
        Log::Warning("Dropped a stream message: {}", error.what());
    }
}

NotificationData SocialManager::CreateNotificationDataFrom(const api::Notification& notification) {
    return {.id = notification.id,
            .senderId = notification.senderId,
            .data = notification.content,
            .code = static_cast<NotificationCode>(notification.code)};
}

bool SocialManager::Finalize(Callbacks inCallbacks) {
    callbacks = std::move(inCallbacks);
    return true;
}

void SocialManager::Update() {
    if (!initialized) return;
    Offer(pendingNotifications, callbacks.onNotificationReceived);
    Offer(pendingMessages, callbacks.onMessageReceived);
    // Actions that add further match actions while running leave them for the next Update. An
    // action whose callback is unset does nothing and is not kept.
    for (const Action& action : std::exchange(matchActions, {})) Guarded(action);
}

}  // namespace gb
