#pragma once

#include <chrono>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextSources.h"

/// The game's fixed constants. What a designer tunes is in GameConfig; what a deployment sets, in AppConfig.
namespace gb::Parameter {

// Preference keys
inline constexpr char USERDATA_KEY[] = "userData";
inline constexpr char TRACKINGDATA_KEY[] = "trackingData";
inline constexpr char BUNDLE_CRC_KEY[] = "assetbundlecrc_";
inline constexpr char TARGET_CONFIG_KEY[] = "targetConfig";
inline constexpr char DEBUG_OVERRIDE_TARGET_CONFIG_KEY[] = "overrideTargetConfig";

// The game server
/// The user who owns the stored tournament records.
inline constexpr char TOURNAMENT_ADMIN_ID[] = "052b4863-1c12-9e06-0c96-37777a275b37";
/// The avatar id that stands for the player's social-network picture.
inline constexpr int NAKAMA_PROFILE_PICTURE = 9999;
inline constexpr char CLOUD_SAVE_COLLECTION[] = "cloudSave";
inline constexpr char CLOUD_SAVE_KEY[] = "cloudSaveData";
inline constexpr char PROFILE_PICTURE_COLLECTION[] = "profilePic";
inline constexpr char PROFILE_PICTURE_KEY[] = "cloudSaveData";
inline constexpr char TOURNAMENT_TIER_AMATEUR[] = "amateur";
inline constexpr char TOURNAMENT_TIER_VETERAN[] = "veteran";
inline constexpr char GLOBAL_LEADERBOARD[] = "global_leaderboard";
inline constexpr char ONLINE_CONFIG_KEY[] = "onlineConfig";
inline constexpr int NETWORK_BUFFER_SIZE = 4096;

inline constexpr char FACEBOOK_PAGE_URL[] = "https://social.gearbout.example/gearbout";
inline constexpr char FACEBOOK_PAGE_URL_SCHEME[] = "fb://page/?id=100000000000002";
inline constexpr char DEBUG_END_MSG[] = "|END|";
inline constexpr std::chrono::sys_time<std::chrono::milliseconds> UNIX_TIME{};

// Content
/// What every engine that lays out the game's texts is set up with.
inline const TextSources TEXT_SOURCES{.fontFolder = "Fonts/", .inlineSprites = "Atlas/UI"};

// Bundles
inline constexpr char BUNDLE_FOLDER[] = "/Bundle/";
inline constexpr char DEFAULT_BUNDLE[] = "default";
inline constexpr char S3_FILENAME[] = "onlineAssets.txt";
inline constexpr char INITIAL_TO_COPY_FILE[] = "toCopy";
/// Folders of the asset server that AppConfig names, for this version of the game. Each ends with a slash.
std::string S3RootPath();
std::string S3BundlePath();
std::string S3ConfigPath();

// Popups and tutorials
inline constexpr char STATE_ACTIVE[] = "BasePopupActive";
inline constexpr char STATE_INACTIVE[] = "BasePopupInactive";
inline constexpr int TUTORIAL_FINISHED_FLAG = 1000;
inline constexpr float MATCH_FINISH_REWARD_TICKER_DURATION = 1;
inline constexpr auto EMPTY_ACTION = [] {};

// Battle: lengths are world units and times seconds, unless said otherwise
inline const Vec3 BOT_DEFAULT_ROT{0, 90, 0};
inline const Vec3 BOT_DEFAULT_POS{0, 0.5f, 0};
inline const Vec3 CHAR_FLOAT_OBJ_OFFSET{0, 10, 0};
inline constexpr float BOX_SIZE = 0.55f;
inline constexpr float BOX_ATTACH_DURATION = 0.5f;
inline constexpr float BOX_DETACH_DURATION = 0.5f;
inline constexpr float BOX_MIN_DETACH_RANGE = 0;
inline constexpr float BOX_MAX_DETACH_RANGE = 5;
inline constexpr float TILE_TO_UNIT = 2;
inline constexpr float KNOCK_BACK_DURATION = 0.5f;
/// In tiles.
inline constexpr int AI_NEAREST_TARGET = 7;
inline constexpr float AI_NEXT_STATE_TIMER = 0.35f;
inline constexpr int AI_BOT_NAME_COUNT = 50;
/// Boxes along each side of one layer of a base.
inline constexpr int BASE_WIDTH = 6;
inline constexpr int BASE_HEIGHT = 8;
inline constexpr int TOTAL_CHARACTER_DEFAULT = 4;
inline constexpr int TOTAL_CHARACTER_TUTORIAL = 2;
inline constexpr float CHARACTER_USE_SKILL_MAX_TIMER = 3;
inline constexpr float AVERAGE_VELOCITY_MAGNITUDE = 12;
inline constexpr char DEFAULT_PLAYER_NAME[] = "Player";
inline constexpr char DEFAULT_ENEMY_NAME[] = "Enemy";

// A robot's clips
inline constexpr char WALK_ANIM[] = "Walk";
inline constexpr char IDLE_ANIM[] = "Idle";
inline constexpr char HIT_ANIM[] = "Hit";
inline constexpr char DIE_ANIM[] = "Die";
inline constexpr char WIN_ANIM[] = "Win";
inline constexpr char LOSE_ANIM[] = "Lose";
inline constexpr char CRUNCH_ANIM[] = "Crunch";

// The debug panel may change these while the game runs.
/// For each box unloaded into a base.
extern float BUILD_DELAY;
/// From a robot's speed stat to its velocity.
extern float CHARACTER_SPEED_MULTIPLIER;
extern float TIME_NEEDED_TO_REACH_FULLSPEED;

/// So that a game started again in the same process does not inherit the last one's changes.
void ResetTunables();

}  // namespace gb::Parameter
