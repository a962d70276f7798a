/*
 * Assembles the visible robot from its body's default pieces and the parts listed in its BotData.
 * RefreshView rebuilds everything: it strips the old parts, shows the defaults, mounts the parts
 * in order and restarts the idle clip. Mounting also fills the skill lists, whose indices are the
 * skill numbers used by ShowSkillMuzzle and GetSkillPart. Clips are sent to the pieces in partList
 * that are active.
 */
#include "battle/robot/BotView.h"

#include <algorithm>

#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "battle/robot/BotManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace gb {
namespace {

// Case-sensitive, and a match anywhere in the name counts.
bool IsEye(std::string_view name) {
    return name.find("Eye") != name.npos;
}

// Grows to rest * scale in the first half of the duration and returns in the second, so 0.4 gives
// 0.2 each way.
void Bounce(SceneObject* model, float scale, float duration) {
    const Vec3 rest = model->LocalScale();
    Tween::Sequence(model)
        .Append(Tween::Scale(model, rest * scale, duration / 2))
        .Append(Tween::Scale(model, rest, duration / 2));
}

}  // namespace

GB_COMPONENT(BotView);

void BotView::Init(const BotManager& inBotManager, const DBManager& inDb, std::shared_ptr<BotData> inBotData) {
    botManager = &inBotManager;
    db = &inDb;
    botData = std::move(inBotData);
    RefreshView(false, 1, 0);
}

void BotView::RefreshView(bool bounceLastPart, float bounceScale, float duration) {
    // Runs before the defaults are listed, because it empties partList and restarts the skill
    // numbering.
    Strip();
    for (const DefaultPart& part : defaultPart) {
        // An earlier mount may have hidden it, and the part that replaced it may be gone.
        part.model->SetActive(true);
        AddPiece(part.model.Get());
    }
    for (const auto& part : botData->botParts) Mount(*part);
    // This is the part mounted last, or the last default piece if none was mounted.
    if (bounceLastPart && !partList.empty()) Bounce(partList.back().model.Get(), bounceScale, duration);
    TriggerAnimation(Parameter::IDLE_ANIM, true);
}

// Default pieces belong to the body and are used again, so only mounted models are destroyed.
void BotView::Strip() {
    for (const Piece& piece : partList) {
        if (piece.model && !IsDefaultPart(piece.model.Get())) piece.model->Destroy();
    }
    partList.clear();
    skillPart.clear();
    skillMuzzleParticle.clear();
}

void BotView::AddPiece(SceneObject* model) {
    partList.push_back({model, model->GetInChildren<ClipPlayer>()});
}

// A part without a record is skipped entirely and takes no skill number. Otherwise the model hangs
// on the mount point of its slot, and a slot outside the list is treated like a missing side.
void BotView::Mount(const BotPartInUse& part) {
    const PartsDB* record = db->FindPartsDb(part.id);
    if (!record) return;
    // A part on a side that this body lacks is not shown, but its skill keeps its number among the robot's skills.
    const BotViewSlot* side = GetSlot(part.placement, part.isLeftSide);
    const bool isOnGrid = side && part.slotIndex >= 0 && part.slotIndex < std::ssize(side->slots);
    SceneObject* model =
        isOnGrid ? botManager->SpawnBotPart(record->partsName, side->slots[part.slotIndex].Get(), part.isLeftSide)
                 : nullptr;
    if (record->skill != SkillType::None) AddSkill(model);
    if (!model) return;
    AddPiece(model);
    if (!part.isFixedPart) HideReplacedDefaults(part, *record);
}

void BotView::AddSkill(SceneObject* model) {
    if (auto* muzzle = model ? model->GetInChildren<ParticleSystem>() : nullptr) {
        muzzle->Stop();
        // The size before the append is this skill's own index: the second skill finds one entry
        // and is stored under 1.
        skillMuzzleParticle[static_cast<int>(skillPart.size())] = muzzle;
    }
    // A skill without a model still needs a place to fire from.
    skillPart.emplace_back(model ? model : Object());
}

// A part on the front is checked piece by piece; on any other placement it hides all the defaults
// of that type. They are hidden, not destroyed, so that RefreshView can bring them back.
void BotView::HideReplacedDefaults(const BotPartInUse& part, const PartsDB& record) {
    for (const DefaultPart& candidate : defaultPart) {
        if (candidate.type != part.placement) continue;
        if (part.placement != PartType::Front || IsReplacedOnFront(*candidate.model.Get(), part, record)) {
            candidate.model->SetActive(false);
        }
    }
}

// An eye part replaces the default eyes and a part that is no eye replaces the other pieces,
// wherever they sit. Across the two kinds, only a piece whose mount point the part covers gives
// way: a shape 2 wide at slot 1 covers cells 1 and 2.
bool BotView::IsReplacedOnFront(const SceneObject& model, const BotPartInUse& part, const PartsDB& record) const {
    if (IsEye(model.name) == IsEye(record.partsName)) return true;
    Grid covered(frontSlots.col, frontSlots.row);
    BotManager::FillGrid(part.slotIndex, record.grid, covered);
    // Stops at the shorter of the two, as the template's slot list may not match the grid's size.
    for (size_t cell = 0; cell < std::min(covered.value.size(), frontSlots.slots.size()); ++cell) {
        if (covered.value[cell] && frontSlots.slots[cell].Get() == model.Parent()) return true;
    }
    return false;
}

// Returns the address of a member, so callers can compare sides by pointer. Only the type Side
// looks at isLeftSide.
const BotView::BotViewSlot* BotView::GetSlot(PartType type, bool isLeftSide) const {
    switch (type) {
        case PartType::Top: return &topSlots;
        case PartType::Bottom: return &bottomSlots;
        case PartType::Front: return &frontSlots;
        case PartType::Back: return &backSlots;
        case PartType::Left: return &leftSlots;
        case PartType::Right: return &rightSlots;
        case PartType::Side: return isLeftSide ? &leftSlots : &rightSlots;
        default: return nullptr;
    }
}

bool BotView::IsDefaultPart(const SceneObject* model) const {
    return std::ranges::any_of(defaultPart, [&](const DefaultPart& part) { return part.model.Get() == model; });
}

// Hidden defaults remain in partList, so inactive pieces are left out here, as are those without a
// ClipPlayer or the clip.
std::vector<ClipPlayer*> BotView::PlayersOf(std::string_view clip) const {
    std::vector<ClipPlayer*> players;
    for (const auto& [model, clips] : partList) {
        if (clips && model->IsActive() && clips->HasClip(clip)) players.push_back(clips.Get());
    }
    return players;
}

void BotView::TriggerAnimation(std::string_view clip, bool loop, float speed) {
    for (ClipPlayer* player : PlayersOf(clip)) player->CrossFade(clip, loop, speed);
}

void BotView::TriggerQueueAnimation(std::string_view clip, bool loop, float speed) {
    for (ClipPlayer* player : PlayersOf(clip)) player->CrossFadeQueued(clip, loop, speed);
}

// Asks only the first piece, which is the first default part when the body has any, and lets it
// stand for the whole robot.
bool BotView::IsPlayingAnimation(std::string_view clip) const {
    return !partList.empty() && partList[0].clips && partList[0].clips->IsPlaying(clip);
}

// Does nothing for a skill whose model has no particle system.
void BotView::ShowSkillMuzzle(int skillIndex) {
    const auto found = skillMuzzleParticle.find(skillIndex);
    if (found != skillMuzzleParticle.end() && found->second) found->second->Play();
}

// A skill that was mounted without a model yields the robot's own root object.
SceneObject* BotView::GetSkillPart(int skillIndex) const {
    return skillPart.at(skillIndex).Get();
}

}  // namespace gb
