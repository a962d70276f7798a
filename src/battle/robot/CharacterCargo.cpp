/*
 * Carries boxes on a robot's roof and throws them off again. SeatStack fixes the slots for one
 * build of the robot, CollectBox fills them in order, and DetachBoxInHand empties them through
 * Scatter. Hidden boxes wait in a second list, which PrepareDeathBoxes refills and Scatter drops
 * when the robot dies.
 */
#include "app/GameManager.h"
#include "app/config/GameConfig.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageManager.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/match/MatchData.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"

namespace gb {

void CharacterController::SeatStack() {
    // The slots are made before the early return, so CollectBox finds them even when the top part
    // has no roof slots.
    boxHolderSnapPos = StackSlots(characterStatus.capacity);
    const auto& roof = botView->GetSlot(PartType::Top, false)->slots;
    if (roof.empty()) return;
    Vec3 seat = boxHolder->LocalPosition();
    // Only the height follows the roof; x and z stay as they were. Half a box is added because the
    // slots count from the centre of the lowest layer.
    seat.y = modelHolder->WorldToLocal(roof[roof.size() / 2]->Position()).y + Parameter::BOX_SIZE / 2;
    boxHolder->SetLocalPosition(seat);
}

void CharacterController::CollectBox(CollectibleBox& box) {
    // A script may hand it more than it has room for.
    const Vec3 slot = IsFull() ? Vec3(0) : boxHolderSnapPos.at(Load());
    // Added after the slot is chosen, since Load() is the index of the first free one: with two
    // boxes in hand, the third goes to slot 2.
    boxesInHand.push_back(&box);
    box.Object()->SetParent(boxHolder);
    box.Object()->SetLocalEulerAngles(Vec3(0));
    Tween::LocalMove(box.Object(), slot, Parameter::BOX_ATTACH_DURATION);
    Overhead().UpdateCapacityIndicator();
}

void CharacterController::PrepareDeathBoxes() {
    // Boxes left from an earlier call count too, so a repeated call spawns none.
    while (std::ssize(boxesToSpawnAfterDeath) < Config().generalConfig.resourceSpawnFromCharacterDeath) {
        boxesToSpawnAfterDeath.push_back(CollectibleBox::SpawnHidden(*gameManager, Object()));
    }
}

void CharacterController::DetachBoxInHand(bool detachFromDeath) {
    Scatter(boxesInHand);
    Overhead().UpdateCapacityIndicator();
    if (detachFromDeath) Scatter(boxesToSpawnAfterDeath);
}

void CharacterController::Scatter(std::vector<Handle<CollectibleBox>>& boxes) {
    // Counted before the loop empties the list.
    if (IsPlayer()) Stats().playerMaterialDropped += static_cast<int>(boxes.size());
    const StageManager& stage = *gameManager->stageManager;
    const DetachFrom origin = IsPlayer() ? DetachFrom::Player : DetachFrom::Enemy;
    for (; !boxes.empty(); boxes.pop_back()) {
        SceneObject& box = *boxes.back()->Object();
        box.SetParent(stage.Object());
        box.SetActive(true);
        // Read after the change of parent, so that start and landing are both in the stage's
        // space.
        const Vec3 from = box.LocalPosition();
        const Vec3 landing = stage.CheckOutOfBoundary(from + DrawScatter(random, Vec2(0)));
        const Vec3 rotation(0, random.NextRandomRange(0, 360), 0);
        boxes.back()->DetachFromStageObject(DrawArc(random, from, landing), rotation, origin, false);
    }
}

void CharacterController::DestroyBoxesInHand() {
    // The member is emptied before the first box is destroyed, so it holds no box that is on its
    // way out.
    for (CollectibleBox* box : std::exchange(boxesInHand, {})) {
        if (box) box->Object()->Destroy();
    }
}

}  // namespace gb
