/*
 * Extends the shell fixture for tests of the game's services with a restart that keeps stored
 * data, a wait for a task's result, and short ways to the support handlers, desktop settings and
 * journal.
 */
#pragma once

#include "app/ShellTest.h"
#include "app/framework/Orvel.h"
#include "playtest/scenarios/Services.h"

namespace gb {

class ServicesTest : public ShellTest {
protected:
    void Restart() {
        test.QuitGame();
        Boot();
    }

    template <class T>
    T Await(Task<T> task) {
        test.WaitFor("the answer", [&] { return task.IsDone(); });
        return task.Result();
    }

    GameSupport& Support() const { return SupportOf(test); }
    DesktopSettings& Settings() { return test.host.settings.desktop; }
    std::vector<Json> Events(const std::string& outlet, const std::string& event) const {
        return JournalEvents(test, outlet, event);
    }
};

}  // namespace gb
