/*
 * Fills the debug panel's tabs for a running match: camera, AI, robots, map, match result and
 * gameplay view. An Add method begins a tab and registers entries whose lambdas run later, when an
 * entry is used or read. Robots and the stage are looked up anew at that moment and checked for
 * null, because a match may have ended since. The camera rig, the AI debug flag and the UI manager
 * are bound by reference during registration, so they must exist by then and outlive the panel.
 */
#include "debug/commands/BattleTabs.h"

#include "app/assets/AssetManager.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/util/RandomManager.h"
#include "battle/ai/AITest.h"
#include "battle/arena/CollectibleBox.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace gb {

// Hands on the match manager's pointer as it is. It can be null, so callers test it before use.
CharacterController* BattleTabs::PlayerRobot() const {
    return Hub().offlineMatchManager->playerCharacter;
}

// Builds a new list on each call and leaves null entries out, so an index counts the robots
// present, not the dictionary's places: with A, null, C, index 1 is C. The pointers are borrowed
// from the match.
std::vector<CharacterController*> BattleTabs::Robots() const {
    std::vector<CharacterController*> robots;
    for (CharacterController* robot : Hub().offlineMatchManager->characterObjDictionary) {
        if (robot) robots.push_back(robot);
    }
    return robots;
}

// Narrows Robots() to those that are flagged as bots and also have an AI manager, so callers may
// use the pointers unchecked. The list is empty when there is no bot.
std::vector<AITest*> BattleTabs::Bots() const {
    std::vector<AITest*> bots;
    for (const CharacterController* robot : Robots()) {
        if (robot->isBot && robot->aiManager) bots.push_back(robot->aiManager);
    }
    return bots;
}

void BattleTabs::AddCamera() {
    CameraController& rig = *Hub().cameraController;
    Camera& camera = *rig.camera;
    // A row holds references to the live camera fields. Copying a row into a lambda copies the
    // references, not the numbers, so the entries still reach the rig after this local table is
    // gone.
    const struct {
        std::string label;
        std::string name;
        float& value;
        const float& standard;
    } values[] = {{"Orthographic Size", "OrthographicSize", camera.orthographicSize, rig.defaultOrthographicSize},
                  {"Offset X", "OffsetX", rig.offsetPosX, rig.defaultOffsetPosX},
                  {"Offset Y", "OffsetY", rig.offsetPosY, rig.defaultOffsetPosY},
                  {"Offset Z", "OffsetZ", rig.offsetPosZ, rig.defaultOffsetPosZ},
                  {"Rotation X", "RotationX", rig.rotationX, rig.defaultRotationX},
                  {"Rotation Y", "RotationY", rig.rotationY, rig.defaultRotationY},
                  {"Rotation Z", "RotationZ", rig.rotationZ, rig.defaultRotationZ}};

    BeginTab("CAMERA");
    AddInspector("Projection", [&camera] { return camera.orthographic ? "Orthographic" : "Perspective"; });
    AddButton("Toggle Projection", "DEBUGToggleProjection", [&camera] { camera.orthographic = !camera.orthographic; });
    for (const auto& row : values) {
        // The row is captured by value because the loop variable and the table end with this
        // method. The standard is read at the press, not now.
        AddButton("Set Default " + row.label, "DEBUGSetDefault" + row.name, [row] { row.value = row.standard; });
    }
    for (const auto& row : values) {
        // A rotation takes effect through SetRotation, so those rows call it after the new number
        // is stored: "RotationX" gets the call, "OffsetX" gets an empty Action, which AddNumber
        // tests for and skips.
        const Action apply = row.name.starts_with("Rotation") ? Action([&rig] { rig.SetRotation(); }) : Action();
        // Handler names are put together from the row's name: "OffsetX" gives DEBUGSetOffsetX_Set
        // and DEBUGSetOffsetX_Get. Renaming a row therefore changes what remote clients have to
        // send.
        AddNumber("Set " + row.label, "DEBUGSet" + row.name + "_Set", "DEBUGSet" + row.name + "_Get", row.value, apply);
    }
    // Unreadable text becomes 0 and 0 is ignored, so both leave the camera as it was, while "60"
    // sets 60. AddNumber would have stored a 0.
    const auto setFieldOfView = [&camera](const std::string& text) {
        if (const float degrees = ReadNumber<float>(text).value_or(0); degrees != 0) camera.fieldOfView = degrees;
    };
    panel.AddInput("Field Of View", {"DEBUGFieldOfView_Set", setFieldOfView},
                   {"DEBUGFieldOfView_Get", [&camera] { return FormatOne(camera.fieldOfView); }},
                   ContentType::DecimalNumber, tab);
    AddInspector("Follow Character", [this, &rig] {
        return IsInBattle() && rig.characterToFollow ? rig.characterToFollow->playerName : "";
    });
    // The dropdown offers four names whatever the match holds, so the index is checked against the
    // robots present: with two robots, choosing CharC (index 2) changes nothing.
    const auto follow = [this, &rig](int index) {
        if (index >= 0 && index < std::ssize(Robots())) rig.characterToFollow = Robots()[index];
    };
    panel.AddDropdown("Follow Character", {"DEBUGFollowCharacter", follow}, {"CharA", "CharB", "CharC", "CharD"}, 0,
                      tab);
}

void BattleTabs::AddAI() {
    BeginTab("AI");
    AddButton("Toggle AI Debug", "DEBUGToggleAI",
              [&shown = Hub().offlineMatchManager->showAIDebug] { shown = !shown; });
    // Shows the flag of the last bot only, though Start and Stop act on the whole list. The empty
    // check has to come first, since back() on an empty vector is undefined.
    AddInspector("AI Running", [this] { return Bots().empty() ? "" : FormatOne(Bots().back()->aiRunning); });
    AddButton("Start AI", "DEBUGStartAI", [this] { std::ranges::for_each(Bots(), &AITest::StartAI); });
    AddButton("Stop AI", "DEBUGStopAI", [this] { std::ranges::for_each(Bots(), &AITest::StopAI); });
}

// The three number entries write straight to the fields of Parameter, so a change holds for the
// whole program and not just for the player's robot.
void BattleTabs::AddCharacter() {
    // A finite number in the place of no limit, shared by the capacity and match time buttons.
    constexpr int ENDLESS = 9'999'999;
    BeginTab("CHARACTER");
    AddInspector("Healing In Base", [this] { return HealingInBase(); });
    AddInspector("Character Stat", [this] { return CharacterStat(); });
    AddNumber("Speed Multiplier", "DEBUGSpeedMultiplier_Setter", "DEBUGSpeedMultiplier_Getter",
              Parameter::CHARACTER_SPEED_MULTIPLIER);
    AddNumber("Time needed to reach full speed", "DEBUGTimeToMaxSpeed_Setter", "DEBUGTimeToMaxSpeed_Getter",
              Parameter::TIME_NEEDED_TO_REACH_FULLSPEED);
    AddNumber("Resource Submit Delay", "DEBUGResourceSubmitDelay_Setter", "DEBUGResourceSubmitDelay_Getter",
              Parameter::BUILD_DELAY);
    AddButton("Fill Energy", "DEBUGFillEnergy", [this] {
        if (PlayerRobot()) PlayerRobot()->AddEnergy(99);
    });
    AddButton("Debug Capacity", "DEBUGFillCapacity", [this] {
        if (PlayerRobot()) PlayerRobot()->characterStatus.capacity = ENDLESS;
    });
    AddButton("Debug Match Time", "DebugMatchTimer", [this] { Hub().offlineMatchManager->matchTimer = ENDLESS; });
    AddInspector("Skill List", [this] { return SkillList(); }, "DEBUGShowSkillList");
    // Acts on the first robot that Robots() lists. The list is kept in a local so that the empty
    // check and front() see the same one.
    AddButton("Reset Cooldown", "DEBUGResetCooldownSkill", [this] {
        const auto robots = Robots();
        if (robots.empty()) return;
        for (const auto& skill : robots.front()->skills) skill->cooldownTimer = 0;
    });
}

// Measures the distance between the local positions of the player's robot and its base, and counts
// the edge as inside: a radius of 3 and a distance of 3 give true. The text is empty while a
// needed object is missing or the base id is past the last building.
std::string BattleTabs::HealingInBase() const {
    const StageManager* stage = Hub().stageManager;
    const CharacterController* robot = PlayerRobot();
    if (!IsInBattle() || !stage || !robot || robot->baseId >= std::ssize(stage->baseBuildings)) return "";
    const StageObject& base = *stage->baseBuildings[robot->baseId];
    return FormatOne(glm::distance(robot->Object()->LocalPosition(), base.Object()->LocalPosition()) <= base.radius);
}

// Renews the text while there is a player robot and otherwise returns the last one, so the numbers
// stay readable after the match.
std::string BattleTabs::CharacterStat() {
    if (const CharacterController* robot = PlayerRobot()) {
        const CharacterStatus& status = robot->characterStatus;
        lastCharacterStat = Format(
            "CurrentHealth: {0}\nCurrentEnergy: {1}\nAttack: {2}\nMaxCapacity: {3}\nCurrentCapacity: {4}\nSpeed: {5}\n",
            status.currentHealth, status.energy, status.attack, status.capacity, robot->Load(), status.speed);
    }
    return lastCharacterStat;
}

// Works from the saved user data, not from the robot in the match: it takes the parts of the bot
// in use and looks up each part's skill in the database. Parts without a skill add no line, and a
// bot index past the owned bots gives an empty list.
std::string BattleTabs::SkillList() const {
    std::string list;
    if (main.userData.currentUsedBot >= std::ssize(main.userData.ownedBots)) return list;
    for (const auto& part : main.userData.ownedBots[main.userData.currentUsedBot]->botParts) {
        const SkillType skill = Hub().db->GetPartsDb(part->id).skill;
        if (skill != SkillType::None) list += EnumName(skill) + "\n";
    }
    return list;
}

void BattleTabs::AddMap() {
    BeginTab("MAP");
    // Keeps the last count once the stage is gone, whereas the maximum below falls back to 0.
    AddInspector("Current materials on Map", [this] {
        if (Hub().stageManager) lastMaterials = Hub().stageManager->currMaterials;
        return lastMaterials;
    });
    AddInspector("Max materials on Map", [this] {
        const StageManager* stage = Hub().stageManager;
        return stage && stage->mapData ? stage->mapData->maxScrapMaterials : 0;
    });
}

void BattleTabs::AddMatch() {
    BeginTab("MATCH");
    AddButton("Finish Match Win", "DEBUGFinishMatchWin", [this] { FinishMatch(true); });
    AddButton("Finish Match Lose", "DEBUGFinishMatchLose", [this] { FinishMatch(false); });
    AddButton("Spawn 1000 boxes", "DEBUGSpawnBoxes", [this] { SpawnBoxes(); });
}

// Completes the winning base, delivers a box to it and runs the clock out. Without a battle, a
// stage or a player robot it does nothing.
void BattleTabs::FinishMatch(bool isWon) {
    if (!IsInBattle() || !Hub().stageManager || !PlayerRobot()) return;
    // A win picks the player's own base, a loss the next one, wrapping round at the number of
    // robots: base 3 of 4 loses to (3 + 1) % 4 = 0.
    const size_t winner = (PlayerRobot()->baseId + (isWon ? 0 : 1)) % Robots().size();
    StageObject& base = *Hub().stageManager->baseBuildings.at(winner);
    base.InstantBuild();
    if (!base.boxes.empty()) {
        // Only a delivery updates the score.
        CollectibleBox& box = *base.boxes.back();
        // The reference is taken before the pop, since back() would afterwards name another box or
        // none.
        base.boxes.pop_back();
        base.BuildObject(box);
    }
    // Comes last, so that the build and the delivery have been called for before the time is up.
    Hub().offlineMatchManager->matchTimer = 0;
}

void BattleTabs::SpawnBoxes() {
    if (!IsInBattle() || !Hub().stageManager) return;
    RandomManager random;
    random.Init();
    // A load of objects, not of boxes to play with: a box that has not met the game hub cannot be picked up.
    for (int i = 0; i < 1000; ++i) {
        // Each turn spawns two objects, one under the stage and one without a parent, so 1000
        // turns make 2000. Only the second is disabled and moved to a random place.
        Hub().asset->SpawnCollectibleBox("Cube", Hub().stageManager->Object());
        SceneObject* inert = Hub().asset->SpawnCollectibleBox("Cube", nullptr);
        inert->Get<CollectibleBox>()->SetEnabled(false);
        inert->SetLocalPosition({random.NextRandomRange(-10.0f, 10.0f), 0.5f, random.NextRandomRange(-10.0f, 10.0f)});
    }
}

void BattleTabs::AddGameplayView() {
    UIManager& ui = *Hub().ui;
    BeginTab("UI");
    // The name is looked up at each reading, so it follows the two buttons below. at() throws if
    // the current index has no view.
    AddInspector(
        "Next Gameplay View", [&ui] { return ui.gameplayView.at(ui.currentUsedGameplayView)->Name(); },
        "DEBUGCurrentUsedGameplayView");
    AddButton("Use Default Gameplay View", "DEBUGUseDefaultGameplayView", [&ui] { ui.UseGameplayView(0); });
    AddButton("Use Variant Gameplay View", "DEBUGUseVariantGameplayView", [&ui] { ui.UseGameplayView(1); });
}

}  // namespace gb
