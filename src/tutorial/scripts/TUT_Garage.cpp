/*
 * Leads the player through the garage: research a part, fit it, look at the stats, start the next
 * match. Run awaits one routine per stage; a stage enables the button it needs, points at it, and
 * polls the garage's state until the player has acted. The tutorial's flags are the checkpoint for
 * a restart: 0 at the start, SCRAP_PAID once the scrap is given, and after research the side of
 * the new part. AllowLeaving shuts the ways out at the start, and GoToBattle opens them all again
 * at the end.
 */
#include "tutorial/scripts/TUT_Garage.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/GameManager.h"
#include "app/copy/CopyText.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/build/StatsPanel.h"
#include "garage/cards/InformationResearchView.h"
#include "garage/cards/InformationView.h"
#include "garage/cards/PartCard.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"
#include "garage/research/ResearchResultPopup.h"
#include "garage/research/ResearchView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

namespace {

/// Flags that pass over the fitting.
constexpr int SKIP_BUILD = 99;
/// Flags of a walkthrough that has paid its scrap and has yet to research.
constexpr int SCRAP_PAID = -1;
constexpr Vec2 SMALL_TEXT{600, 250};
constexpr Vec2 LARGE_TEXT{800, 300};

}  // namespace

Routine TUT_Garage::Run() {
    garage = game.ui->CurrentScreen<GaragePopup>();
    AllowLeaving(false);
    garage->buildView->buttonNextBot->interactable = garage->buildView->buttonPrevBot->interactable = false;
    // Whatever was opened while the screen was still entering would lie under the lesson.
    std::erase_if(game.ui->popupQueues, [](const PendingPopup& entry) {
        return entry.state == PopupState::Setting || entry.state == PopupState::TrophyMilestone;
    });
    // Any other value means that the research is behind the player, and the lesson resumes at the
    // fitting or after it.
    if (handle.Data().flags == 0 || handle.Data().flags == SCRAP_PAID) {
        co_await OpenResearch();
        co_await CreateThePart();
    }
    co_await OpenBuild();
    // FitThePart ends when the number of parts held falls, so with none in hand it would wait
    // forever.
    if (handle.Data().flags != SKIP_BUILD && Held(GarageInventoryType::Part) > 0) {
        co_await FitThePart();
    } else if (handle.Data().flags != SKIP_BUILD) {
        // A save after the fitting came before the restart.
        TrackStep(15, "blueprint_equip");
    }
    co_await AdmireTheStats();
    co_await GoToBattle();
}

Routine TUT_Garage::OpenResearch() {
    garage->buttonResearch->interactable = true;
    TrackStep(13, "blueprint_intro");
    Spotlight(garage->buttonResearch->Object());
    PointAt(garage->buttonResearch->Object(), {-200, 200}, HandDirection::DownRight);
    Say({0, 600}, SMALL_TEXT, CopyEnum::TUTORIAL_BLUEPRINT_INTRO);
    // Only when none is held, so that restarts do not pile up blueprints.
    if (Held(GarageInventoryType::Blueprint) == 0)
        game.inventory->AddToInventory(GarageInventoryType::Blueprint, "S11", 1, true);
    // Once: closing the window saves, and the lesson starts again on the next run.
    if (handle.Data().flags == 0) {
        game.inventory->AddToCurrency(CurrencyType::ScrapMaterials, 1000);
        handle.Data().flags = SCRAP_PAID;
    }
    game.ui->currencyView->RefreshCurrencies();
    co_await Until([this] { return garage->garageState == GarageState::Research; });
    garage->buttonResearch->interactable = false;
}

Routine TUT_Garage::CreateThePart() {
    ResearchView& research = *garage->researchView;
    // Read from the tile now and captured by value, since the listener needs it later, when the
    // button is pressed.
    const PartType side = SideOf(FirstTile().partsDB->placement, true);
    // The checkpoint goes into the save that research makes, so the two can never disagree.
    research.createButton->onClick.Clear();
    research.createButton->onClick.Listen(&research, [this, &research, side] {
        handle.Data().flags = static_cast<int>(side);
        research.OnCreateButtonPressed();
    });
    co_await Breathe();
    // Over the tab's own picture of the assistant, so that one of him speaks, and clear of its hint and the list.
    co_await PickFirstTile({0, 450}, {800, 400}, CopyEnum::TUTORIAL_BLUEPRINT_SELECT, research.informationView);
    // Inert from here until the result is queued, so that the choice stands while the player is
    // shown the button.
    FirstTile().interactable = false;
    co_await Breathe();

    // The cost above the button is part of what it does.
    Spotlight(research.createButton->Object(), research.createButton->Object()->Find("costPlate"));
    PointAt(research.createButton->Object(), {200, -100}, HandDirection::UpLeft);
    Say({0, -700}, LARGE_TEXT, CopyEnum::TUTORIAL_PART_BUILD);
    // The popup is first queued and then shown. The overlay goes at the first, and the hand waits
    // for the second, when there is a button to point at.
    co_await Until([this] { return game.ui->PopupQueueContains(PopupState::ResearchResult); });
    FirstTile().interactable = true;
    Overlay().HideAll();
    co_await Until([this] { return game.ui->currentPopupState == PopupState::ResearchResult; });
    TrackStep(14, "blueprint_convert");
    research.createButton->onClick.Clear();
    // Puts the plain action back. The listener above holds this tutorial and would write its flags
    // on each later press.
    research.createButton->onClick.Listen(&research, [&research] { research.OnCreateButtonPressed(); });

    PointAt(game.ui->CurrentPopup<ResearchResultPopup>()->collectButton->Object(), {300, -100}, HandDirection::UpLeft);
    co_await Until([this] { return game.ui->currentPopupState != PopupState::ResearchResult; });
    co_await Breathe();
}

Routine TUT_Garage::OpenBuild() {
    garage->buttonCustomize->interactable = true;
    AllowTurning(false);
    Spotlight(garage->buttonCustomize->Object());
    PointAt(garage->buttonCustomize->Object(), {200, 200}, HandDirection::DownLeft);
    Say({0, 200}, LARGE_TEXT, CopyEnum::TUTORIAL_BLUEPRINT_GETPART);
    co_await Until([this] { return garage->garageState == GarageState::Build; });
    garage->buttonCustomize->interactable = false;
    Overlay().HideAll();
    const auto side = static_cast<PartType>(handle.Data().flags);
    // A flag for which there is no side on this robot leaves the tab as it is.
    if (garage->buildView->FindSide(side)) garage->inventoryView->ChangePlacementTab(side);
    garage->inventoryView->allowItemDrag = false;
    co_await Seconds(1);
}

Routine TUT_Garage::FitThePart() {
    BuildView& editor = *garage->buildView;
    const InformationView& card = *editor.informationView;
    // The loop below ends when the count drops under this: with 2 held it runs on at 2 and stops
    // at 1.
    const int held = Held(GarageInventoryType::Part);
    co_await PickFirstTile({0, 50}, LARGE_TEXT, CopyEnum::TUTORIAL_PART_DETAIL, editor.informationView);
    co_await Breathe();

    Say({0, 760}, LARGE_TEXT, CopyEnum::TUTORIAL_PART_EQUIP);
    // The hand starts from the card while that is open, and else from the list.
    for (std::optional<bool> isFromCard; Held(GarageInventoryType::Part) >= held;) {
        const BuildView::Side* side = editor.FindSide(editor.currentType);
        // Empty at first, so the first pass starts the hand; later passes do so only when the card
        // has opened or closed. Without this the slide would start over each frame. While there is
        // no side, nothing is exchanged, and the start is put off.
        if (side && std::exchange(isFromCard, card.isShowing) != card.isShowing) {
            // The wrist trails the fingertip, and the finger the part.
            const Vec2 wrist(140, -140);
            // The fingertip is 200 from the wrist, which at 45 degrees is about 141 on each axis.
            // Adding `wrist` undoes that, so the slide begins with the finger on the part.
            const Vec2 from = Overlay().GetTargetPosition((card.isShowing ? *card.itemView : FirstTile()).Object());
            Overlay().AnimateHintHand(HandDirection::UpLeft, from + wrist,
                                      Overlay().GetTargetPosition(side->grid->Object()) + wrist - Vec2(0, 200), 1);
        }
        co_await NextFrame();
    }
    TrackStep(15, "blueprint_equip");
}

Routine TUT_Garage::AdmireTheStats() {
    // Done already here, with two stages to go: Level3, which GoToBattle leads up to, requires it.
    MarkDone();
    garage->inventoryView->allowItemDrag = true;
    co_await Breathe();
    AllowTurning(true);
    const StatsPanel& stats = *garage->buildView->statsPanel;
    SceneObject* first = stats.damage.value->Object()->Parent();
    const Vec2 top = Overlay().GetTargetPosition(first);
    const Vec2 bottom = Overlay().GetTargetPosition(stats.capacity.value->Object()->Parent());
    // The two points are the middles of the outer rows, so half a row is lacking at each end. One
    // row with a tenth to spare makes up for it: middles 300 apart and rows 60 high give 300 + 66
    // = 366.
    Overlay().ShowSpotLight((top + bottom) / 2.0f, top - bottom + first->Rect().Size() * 1.1f);
    Say({0, -120}, LARGE_TEXT, CopyEnum::TUTORIAL_STATS_INCREASED, SpeakerExpression::Excited, true);
    co_await WaitForCoverTap();
    co_await Breathe();
}

Routine TUT_Garage::GoToBattle() {
    garage->buttonMainMenu->interactable = true;
    PointAt(garage->buttonMainMenu->Object(), {200, 200}, HandDirection::DownLeft);
    co_await Until([this] { return garage->garageState == GarageState::MainMenu; });
    co_await Breathe();

    Say({0, 700}, LARGE_TEXT, CopyEnum::TUTORIAL_FINISH_GARAGE, SpeakerExpression::Cool);
    co_await Seconds(0.5f);
    Overlay().ShowSpotLight(Overlay().GetTargetPosition(garage->Object()->Find("RootCurrentMonster")) - Vec2(0, 260),
                            {1040, 1340});
    PointAt(garage->buttonPlay->Object(), {200, 200}, HandDirection::DownLeft);
    const auto isPressed = std::make_shared<bool>(false);
    // The button's usual action is taken off, so that a press only raises the flag and the match
    // does not start yet.
    garage->buttonPlay->onClick.Clear();
    garage->buttonPlay->onClick.Listen(garage, [isPressed] { *isPressed = true; });
    garage->buttonPlay->interactable = true;
    co_await Until([isPressed] { return *isPressed; });

    // Started on the garage and not awaited, so that this lesson can end while the wait goes on.
    garage->StartRoutine(WaitForTutorialLevel3());
    Overlay().HideAll();
    AllowLeaving(true);
}

/// The next tutorial has to be running before its match starts.
Routine TUT_Garage::WaitForTutorialLevel3() {
    // Level3 ends at once when the trophies are already won, and might then never be seen as the
    // current one; hence the second test.
    co_await Until(
        [this] { return game.tutorial->currTutorial == TutorialEvent::Level3 || IsDone(TutorialEvent::Level3); });
    garage->OnButtonPlayPressed();
}

Routine TUT_Garage::PickFirstTile(Vec2 textPosition, Vec2 textSize, CopyEnum text, Handle<const PartCard> card) {
    InventoryView& list = *garage->inventoryView;
    // The hole and the hand are placed once and would not follow a tile that is scrolled or
    // dragged away.
    list.scrollArea->interactable = list.allowItemDrag = false;
    Spotlight(FirstTile().Object());
    PointAt(FirstTile().Object(), {200, 200}, HandDirection::DownLeft);
    Say(textPosition, textSize, text);
    co_await Until([card] { return card->isShowing; });
    // FitThePart relies on this for its drag, which OpenBuild had turned off.
    list.scrollArea->interactable = list.allowItemDrag = true;
}

Routine TUT_Garage::Breathe() const {
    Overlay().HideAll();
    // Longer than the 0.2 second fades of the hand and the spotlight, so these are gone before the
    // next stage draws.
    co_await Seconds(0.5f);
}

void TUT_Garage::Say(Vec2 position, Vec2 size, CopyEnum text, SpeakerExpression expression, bool showContinue) const {
    Overlay().ShowTutorialText(position, size, CopyText(text), CopyText(CopyEnum::TUTORIAL_ASSISTANT_NAME),
                               showContinue, expression);
}

void TUT_Garage::Spotlight(SceneObject* target, SceneObject* alsoShown) const {
    Vec2 position = Overlay().GetTargetPosition(target);
    Vec2 size = target->Rect().Size();
    if (alsoShown) {
        const Area first = target->Rect().WorldArea();
        const Area second = alsoShown->Rect().WorldArea();
        const Vec2 min = glm::min(first.min, second.min);
        const Area both{min, glm::max(first.Max(), second.Max()) - min};
        // The hole moves to the middle of the box around both. If the target spans 0 to 100 and
        // the other -20 to 80, the box spans -20 to 100: its middle is 40 and not 50, so the
        // position shifts by -10 and the size is 120.
        position += both.Center() - first.Center();
        size = both.size;
    }
    // A fifth larger than what it frames: 200 becomes 240.
    Overlay().ShowSpotLight(position, size * 1.2f);
}

void TUT_Garage::PointAt(SceneObject* target, Vec2 offset, HandDirection direction) const {
    // The offset is the wrist's and runs against the pointing: (200, 200) with DownLeft puts the
    // wrist up and to the right, and the fingertip about 59 short of the middle on each axis.
    Overlay().ShowHintHand(direction, Overlay().GetTargetPosition(target) + offset);
}

// Shuts or opens all the ways out together; a stage then enables the one it wants by itself.
void TUT_Garage::AllowLeaving(bool isAllowed) const {
    const HUDCurrencyView& strip = *game.ui->currencyView;
    for (const auto& button : {garage->buttonPlay, garage->buttonMainMenu, garage->buttonCustomize,
                               garage->buttonResearch, strip.buttonSetting, strip.btnMilestoneTrophy}) {
        button->interactable = isAllowed;
    }
    game.backButtonInteractable = garage->inventoryView->emptyItem->interactable = isAllowed;
}

// Tabs and gesture go together, so that the side chosen in OpenBuild stays in view during the
// fitting.
void TUT_Garage::AllowTurning(bool isAllowed) const {
    for (const auto& tab : garage->inventoryView->tabs) tab.button->interactable = isAllowed;
    garage->gesture->isEnabled = isAllowed;
}

int TUT_Garage::Held(GarageInventoryType type) const {
    return game.inventory->GetGarageInventoryCount(type, PartType::PartType_Count);
}

ItemView& TUT_Garage::FirstTile() const {
    // Looked up on each call, so it is whichever tile stands first at that moment. The list must
    // not be empty.
    return *garage->inventoryView->itemViewList.at(0);
}

}  // namespace gb
