/*
 * Shows the selected robot between its neighbours and lets the player browse, turn it and start
 * playing. The selection lives in the user data as currentUsedBot, an index into ownedBots; Browse
 * changes it, and Refresh and RefreshText rebuild the screen from it. While the pointer is held,
 * OnUpdate turns the middle container, and the next Refresh turns it back. Init has to come before
 * the first Refresh, as it records the rotation to return to.
 */
#include "app/legacy/MainMenu.h"

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/db/DBManager.h"
#include "app/framework/Orvel.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/home/HUDCurrencyView.h"

namespace gb {

GB_COMPONENT(MainMenu);

namespace {

// Pointer travel for one degree of turn: a larger value makes the robot turn more slowly.
constexpr float PIXELS_PER_DEGREE = 5;
constexpr float TURN_BACK_SECONDS = 0.5f;

}  // namespace

void MainMenu::Init() {
    buttonPlay->onClick.Listen(this, [this] { Play(); });
    buttonGarage->onClick.Listen(this, [this] { AcceptPress(); });
    buttonNextChara->onClick.Listen(this, [this] { Browse(1); });
    buttonPrevChara->onClick.Listen(this, [this] { Browse(-1); });
    // Read before any drag can change it; Refresh returns the container to this rotation.
    defaultBotContainerRotation = botContainer->LocalEulerAngles();
}

Routine MainMenu::Enter(StateChangePayload payload) {
    handle.gameManager->soundManager->StopAndPlayBGM(BGM::MainMenu);
    handle.ui->currencyView->Object()->SetActive(true);
    Refresh();
    RefreshText();
    co_await OrvelUI::Enter(payload);
}

void MainMenu::OnUpdate() {
    // Letting go or an open popup ends the drag. If the pointer is still held when the popup
    // closes, a new drag starts from the rotation of that moment, so the robot does not jump.
    if (!handle.ui || !Input::IsPointerHeld() || handle.ui->IsPopupShown()) {
        drag.reset();
    } else if (!drag) {
        drag = {Input::PointerPosition().x, botContainer->LocalEulerAngles()};
    } else {
        // Measured from the start of the drag, not added up frame by frame, so no error builds up.
        // Moving from x = 300 to x = 250 gives 50 / 5, a turn of 10 degrees.
        const float turn = (drag->startX - Input::PointerPosition().x) / PIXELS_PER_DEGREE;
        botContainer->SetLocalEulerAngles(drag->startRotation + UP * turn);
    }
}

// Outside the MainMenu state the press is dropped before the sound is played.
bool MainMenu::AcceptPress() {
    if (handle.ui->currentState != GameState::MainMenu) return false;
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    return true;
}

void MainMenu::Play() {
    if (!AcceptPress()) return;
    handle.ui->currencyView->Object()->SetActive(false);
    handle.ui->ChangeState(GameState::Gameplay, {true});
}

void MainMenu::Browse(int step) {
    if (!AcceptPress()) return;
    handle.gameManager->userData->currentUsedBot = NeighbourIndex(step);
    Refresh();
    RefreshText();
}

int MainMenu::NeighbourIndex(int step) const {
    const UserData& user = *handle.gameManager->userData;
    const int count = static_cast<int>(user.ownedBots.size());
    // Adding the count keeps the left side from going negative: with 3 robots, index 0 and step -1
    // give (0 - 1 + 3) % 3 = 2. At least one robot must be owned, or this divides by zero.
    return (user.currentUsedBot + step + count) % count;
}

void MainMenu::Refresh() {
    // The robots of the last call are removed first; otherwise each Browse would leave another set
    // in the containers.
    for (const Handle<BotView>& bot : shownBots) bot->Object()->Destroy();
    shownBots.clear();

    const auto& owned = handle.gameManager->userData->ownedBots;
    const auto show = [&](int step, SceneObject* container) {
        shownBots.push_back(handle.gameManager->botManager->SpawnBot(owned.at(NeighbourIndex(step)), container));
    };
    show(0, botContainer);
    // A single robot would be its own neighbour on both sides. With two, the other one appears on
    // the left and on the right.
    if (owned.size() > 1) {
        show(-1, prevBotContainer);
        show(1, nextBotContainer);
    }

    // Ends a turn that is still running, so that two tweens do not pull at the same container when
    // the player browses quickly.
    Tween::KillAll(botContainer);
    Tween::LocalRotate(botContainer, defaultBotContainerRotation, TURN_BACK_SECONDS);
}

void MainMenu::RefreshText() {
    const DBManager& db = *handle.gameManager->db;
    const CopyManager& copy = Orvel::Copy();
    const PartsDB& body = db.GetPartsDb(handle.gameManager->userData->ownedBots.at(NeighbourIndex(0))->id);
    textBotName->text = Format(copy.GetCopy(CopyEnum::HOME_MONSTER_TYPE), db.GetPartsCopy(body));
    txtRarity->text = Format(copy.GetCopy(CopyEnum::HOME_MONSTER_RARITY), db.GetRarityCopy(body));
    txtPlayBtn->text = copy.GetCopy(CopyEnum::HOME_BUTTON_BATTLE);
    txtGarageBtn->text = copy.GetCopy(CopyEnum::HOME_BUTTON_EDIT);
}

}  // namespace gb
