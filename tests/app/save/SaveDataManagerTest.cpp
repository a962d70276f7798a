/*
 * Checks the save store when writes fail and when a record is empty or comes from an older
 * version. FullDisk makes the writes fail for as long as it lives, and Reopen loads the
 * preferences anew from the same file, so later reads show what reached the disk.
 */
#include "app/save/SaveDataManager.h"

#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "app/save/UserData.h"
#include "engine/assets/Preferences.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace gb {

namespace {

/// While it lives, this process cannot write a byte to any file.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit is kept, because a process without privileges could not raise it again
        // afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // A write past the limit raises this signal, which would end the process; when it is ignored,
    // the write returns an error. The initializer runs before the constructor body, so the signal
    // is ignored before the limit drops.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

class SaveStore : public testing::Test {
protected:
    void Reopen() { preferences.emplace(folder.Path() / "preferences.db"); }

    TemporaryFolder folder;
    std::optional<Preferences> preferences{folder.Path() / "preferences.db"};
    SaveDataManager save;
};

TEST_F(SaveStore, AFailedWriteIsAnnouncedOnceAndGoesOutWithTheNext) {
    ErrorLog errors;
    const Tracked listener;
    int announced = 0;
    save.onWriteFailed.Listen(&listener, [&] { ++announced; });
    {
        const FullDisk full;
        save.SetInteger("first", 1);
        save.SetInteger("second", 2);
    }
    EXPECT_EQ(announced, 1);
    // Each failed write logs its error, but the listener hears of the first alone.
    EXPECT_EQ(errors.Take().size(), 2u);

    // This write succeeds and must take the earlier values along, which the reopened file then
    // proves.
    save.SetInteger("third", 3);
    Reopen();
    EXPECT_EQ(save.GetInteger("first"), 1);
}

TEST_F(SaveStore, AnEmptyRecordIsNoneAndAnOldOneGainsTheNewFields) {
    save.SetString("userData", "{}");
    EXPECT_FALSE(save.GetData<UserData>("userData"));

    // The field "retired" is unknown and ignored, and the absent settings take their defaults.
    save.SetString("userData", R"({"lastVersion": "0.1", "numberOfBattle": 4, "retired": true})");
    UserData old = save.GetData<UserData>("userData").value();
    old.Init(false, "0.2");
    EXPECT_TRUE(old.updateUser);
    EXPECT_EQ(old.lastVersion, "0.2");
    EXPECT_EQ(old.numberOfBattle, 4);
    EXPECT_EQ(old.userSetting.displayName, "Player");
}

}  // namespace

}  // namespace gb
