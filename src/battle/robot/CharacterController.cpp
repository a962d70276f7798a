/*
 * Sets a robot up, rebuilds it for each match and keeps its energy. DoInit has to come first,
 * because it stores the manager through which the other methods reach the database, the
 * configuration and the match. SetSkinAndSkill then clears the former build and makes the model,
 * the status, the box slots and the skills, in that order. From there OnUpdate drives healing,
 * invulnerability and debuffs by the frame time, while DoUseSkill and AddEnergy move the energy
 * down and up and keep the views in step.
 */
#include "battle/robot/CharacterController.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/device/HapticManager.h"
#include "app/ui/UIManager.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillView.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/RobotMotion.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(CharacterController);

// How far above its resting place the robot starts its fall, in local units.
constexpr float DROP_HEIGHT = 30;

void CharacterController::DoInit(GameManager& inGameManager, bool inIsLocal, bool inIsBot) {
    if (initialized) return;
    initialized = true;
    gameManager = &inGameManager;
    match = gameManager->offlineMatchManager;
    isLocal = inIsLocal;
    isBot = inIsBot;
    random.Init();
    aiManager->SetEnabled(isBot);
    if (isBot) aiManager->DoInit(inGameManager, *this);
    // Needs isLocal and isBot, which decide whether the arrow shows.
    ResetLook();
}

void CharacterController::OnEnable() {
    // The component can be enabled before DoInit has run; DoInit then resets the look itself.
    if (initialized) ResetLook();
}

void CharacterController::SetSkinAndSkill(const std::shared_ptr<BotData>& bot) {
    ClearSkinAndSkill();
    currentState = CharacterState::Normal;
    // Die switches the colliders off, and a robot that ended the last match dead would otherwise
    // stay without them.
    SetSolid(true);
    botView = gameManager->botManager->SpawnBot(bot, modelHolder);
    botView->Object()->SetLocalEulerAngles(Parameter::BOT_DEFAULT_ROT);
    botView->Object()->SetLocalPosition(Parameter::BOT_DEFAULT_POS);

    characterStatus = CharacterStatus::Of(*bot, *gameManager->db, Config().statsConfig);
    // Kept apart because poison lowers characterStatus.speed; TickDebuffs restores it from here.
    originalSpeed = characterStatus.speed;
    // Needs the new model for its roof and the new status for its capacity, so it follows both.
    SeatStack();

    // A robot of a realtime match has no views.
    if (gameplayView) skillView = gameplayView->skillView;
    for (const auto& part : bot->botParts) {
        std::shared_ptr<Skill> skill = SkillUtilities::GetSkill(gameManager->db->GetPartsDb(part->id).skill);
        // A part without a skill leaves no gap: if the second of three parts has none, the third
        // part's skill gets index 1, and that is the index DoUseSkill expects.
        if (!skill) continue;
        skill->DoInit(*gameManager, *this, skillView);
        skills.push_back(std::move(skill));
    }
    // Stops effects still running from the last match and hides the crown.
    ResetLook();
}

void CharacterController::ClearSkinAndSkill() {
    // There is no model yet on the first build.
    if (botView) botView->Object()->Destroy();
    skills.clear();
    DestroyBoxesInHand();

    // Nothing that was under way reaches into the next match.
    Tween::KillAll(rigidbody);
    Halt();
    // The slowdown of a poison is not undone here; SetSkinAndSkill replaces the whole status.
    debuffList.clear();
    isInvulnerable = false;
    collideObject = nullptr;
}

void CharacterController::SetPosition(Vec3 position, Quat rotation) {
    Object()->SetLocalPosition(position);
    Object()->SetRotation(rotation);
    motion->Settle();
}

void CharacterController::SetVirtualJoystick() {
    joystick = gameplayView->virtualJoystick;
}

const std::string& CharacterController::BodyName() const {
    return gameManager->db->GetPartsDb(botView->botData->id).partsName;
}

CharacterFloatingView& CharacterController::Overhead() const {
    return *gameplayView->characterFloatingView.at(baseId);
}

void CharacterController::DoSpawnAnimation(Action onEnd) {
    gameManager->cameraController->cameraFollow = false;
    // The robot must already stand at its spawn point, as its present height is where the fall
    // ends.
    const Vec3 ground = Object()->LocalPosition();
    Object()->SetLocalPosition(ground + UP * DROP_HEIGHT);
    Tween::LocalMoveY(Object(), ground.y, fallDuration)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this, onEnd = std::move(onEnd)] {
            // The camera follows again before onEnd runs, so onEnd may still change that.
            gameManager->cameraController->cameraFollow = true;
            if (onEnd) onEnd();
        });
}

void CharacterController::OnUpdate() {
    // The steps below read the base from the stage and draw on the overhead view, so both must
    // exist.
    if (!IsInBattle() || !gameManager->stageManager || !gameplayView) return;
    const float dt = Time::Delta();
    HealInBase(dt);
    TickInvulnerability(dt);
    TickDebuffs(dt);
}

bool CharacterController::DoUseSkill(int skillIndex) {
    // A stun blocks skills, a poison does not.
    if (currentState != CharacterState::Normal || IsDebuffed(EffectType::StunDamage)) return false;
    if (skillIndex < 0 || skillIndex >= std::ssize(skills)) return false;
    Skill& skill = *skills[skillIndex];
    // OnUseSkill runs only if the skill is available, and energy is spent only if it succeeds.
    if (!skill.IsAvailable() || !skill.OnUseSkill(nullptr)) return false;

    const int cost = static_cast<int>(skill.energyConsumption);
    characterStatus.energy -= cost;
    gameplayView->UpdateEnergyView(*this);
    if (IsPlayer()) {
        Game::MatchData::Count(Stats().skillUsed, skillIndex);
        Stats().energyUsed += cost;
        skillView->RefreshSkillButtons();
        gameManager->haptic->MediumHaptic(true);
    }
    return true;
}

void CharacterController::AddEnergy(int value) {
    const int before = characterStatus.energy;
    // Anything above the maximum is lost: at 90 of 100, a gain of 20 gives 100, and the statistics
    // below count 10.
    characterStatus.energy = std::min(before + value, characterStatus.maxEnergy);
    batteryEffect->Play();
    if (!IsPlayer()) return gameplayView->UpdateEnergyView(*this);
    // The energy itself has already risen; for the player only the energy view waits for the
    // particle's callback.
    Overhead().ShowEnergyParticle([this] { gameplayView->UpdateEnergyView(*this); });
    skillView->RefreshSkillButtons();
    Stats().energyCollected += characterStatus.energy - before;
}

bool CharacterController::IsInBattle() const {
    // The null check covers the time before DoInit.
    return gameManager && gameManager->ui->currentState == GameState::Gameplay;
}

const GameConfig& CharacterController::Config() const {
    return gameManager->main->gameConfig;
}

Game::MatchData& CharacterController::Stats() const {
    return match->matchData;
}

void CharacterController::SetSolid(bool isSolid) {
    collider->SetEnabled(isSolid);
    collider2->SetEnabled(isSolid);
}

void CharacterController::ResetLook() {
    rootRangeIndicator->SetActive(false);
    // Steer hides the player's arrow again as soon as it finds the joystick at rest.
    directonArrow->SetActive(IsPlayer());
    crownEffect->Object()->SetActive(false);
    for (ParticleSystem* effect : {stunnedEffect, poisonedEffect, shieldEffect, healEffect, dashEffect, magnetEffect,
                                   batteryEffect, invulnerableEffect}) {
        effect->Stop(true);
    }
    walkEffect->Play();
}

}  // namespace gb
