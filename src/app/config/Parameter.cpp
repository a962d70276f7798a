/*
 * Builds the asset server's folder addresses and holds the few battle values that can change while
 * the game runs. The addresses are functions because the server and the game's version are known
 * only at run time, so AppConfig must exist before the first call.
 */
#include "app/config/Parameter.h"

#include "app/config/AppConfig.h"
#include "platform/Activity.h"

namespace gb::Parameter {

namespace {

constexpr float DEFAULT_BUILD_DELAY = 0.03f;
constexpr float DEFAULT_SPEED_MULTIPLIER = 10;
constexpr float DEFAULT_TIME_TO_FULLSPEED = 0.08f;

}  // namespace

// The start value and ResetTunables share one constant, so the two cannot drift apart.
float BUILD_DELAY = DEFAULT_BUILD_DELAY;
float CHARACTER_SPEED_MULTIPLIER = DEFAULT_SPEED_MULTIPLIER;
float TIME_NEEDED_TO_REACH_FULLSPEED = DEFAULT_TIME_TO_FULLSPEED;

std::string S3RootPath() {
    // The version is part of the path, so each release reads its own folder.
    return AppConfig::Instance().appConfigData.assetServerUrl + "orvelframework/android/live/" +
           Activity::Instance().VersionName() + "/";
}

std::string S3BundlePath() {
    return S3RootPath() + "bundle/";
}

std::string S3ConfigPath() {
    return S3RootPath() + "config/";
}

// A new tunable needs a line here too, or its change would outlive the game that made it.
void ResetTunables() {
    BUILD_DELAY = DEFAULT_BUILD_DELAY;
    CHARACTER_SPEED_MULTIPLIER = DEFAULT_SPEED_MULTIPLIER;
    TIME_NEEDED_TO_REACH_FULLSPEED = DEFAULT_TIME_TO_FULLSPEED;
}

}  // namespace gb::Parameter
