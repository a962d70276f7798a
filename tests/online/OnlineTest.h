#pragma once

#include "localserver/LocalServer.h"
#include "playtest/scenarios/Online.h"
#include "services/ServicesTest.h"

namespace gb {

/// The game, started, with the means to play others against it.
class OnlineTest : public ServicesTest {
protected:
    OnlineTest() { BootToLevels(); }

    SocialHandler& Social() const { return SocialOf(test); }
    std::string Me() const { return Social().GetNakamaId(); }
    std::vector<std::string> Alerts() { return ReadAlerts(test, player); }

    void StopServer() {
        test.Host().Server()->Stop();
        test.WaitFor("the socket to close", [&] { return !Social().IsSocketValid(); }, 1e5);
    }
    void StartServer() { test.Host().Server()->Start(); }
};

}  // namespace gb
