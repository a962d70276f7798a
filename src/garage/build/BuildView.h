#pragma once

#include <memory>
#include <vector>

#include "battle/bots/Grid.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/inventory/PartType.h"

namespace gb {

class BotCustomizationGrid;
class BotPartImageModel;
class BotView;
class Button;
class Camera;
class GameManager;
class GaragePopup;
class Graphic;
class GridLayout;
class InformationView;
class StatsPanel;
struct BotData;
struct BotPartInUse;
struct PartsDB;

/// The Build tab: the current robot from one of six sides, under a grid of that side's mount points. Dragging is in
/// BuildViewDrag.cpp. Edits change the save record in memory; a part is always either on a robot or in the inventory,
/// also in mid-drag, so any save is whole.
class BuildView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;

    struct Side {
        GB_FIELDS(type, grid, viewPosition, viewRotation);

        PartType type = PartType::Front;
        Handle<GridLayout> grid;
        /// The robot's container, when this side faces the camera.
        Vec3 viewPosition{0};
        Vec3 viewRotation{0};

        /// Row by row, and which of them are taken.
        std::vector<Handle<BotCustomizationGrid>> cells;
        Grid gridData;
        /// Of the mount points at rest, in the container's space.
        Vec3 center{0};
    };

    GB_FIELDS(sides, cellPrefab, camera, statsPanel, informationView, imageModel, dragZone, imageBotView, buttonNextBot,
              buttonPrevBot, emptySlotColor, filledSlotColor, defaultPartColor, draggingSlotColor, fitsColor,
              blockedColor, bounceScale, bounceDuration);

    void Init(GameManager& inGameManager, GaragePopup& inGaragePopup);
    void ShowView();
    void HideView();

    /// Rebuilds the model, the panel and the grids for the current robot.
    void RefreshBot();
    void RefreshBotButtons();
    void ShowSpecificBot(int userBotIndex);
    void ShowNextBot() { StepBot(1); }
    void ShowPrevBot() { StepBot(-1); }

    /// `PartType_Count` is the front without a grid.
    void SwitchSide(PartType type, bool hideInfo);
    /// Shows the side that the part belongs on.
    void AdjustSide(const PartsDB& part);
    /// Null for a type that is no side.
    Side* FindSide(PartType type);
    void OnClickPart(const std::shared_ptr<BotPartInUse>& part);

    /// The part is one that the inventory holds.
    void OnBeginDragPart(const PartsDB& dragged);
    /// Moves a fitted part to the inventory, and drags it from there.
    void LiftPart(std::shared_ptr<BotPartInUse> part);
    void OnDragPart();
    /// Fits the part where it is let go, if it can go there.
    void OnEndDragPart();
    /// Takes it off the current robot. False when it is not on it.
    bool PutPartToInventory(std::shared_ptr<BotPartInUse> part);

    PartType currentType = PartType::Front;
    bool isShowingLeftSide = false;
    bool isDragging = false;
    const PartsDB* draggedPart = nullptr;

    Handle<StatsPanel> statsPanel;
    Handle<InformationView> informationView;
    Handle<BotPartImageModel> imageModel;
    Handle<SceneObject> dragZone;
    Handle<Button> buttonNextBot;
    Handle<Button> buttonPrevBot;
    Color emptySlotColor;

private:
    void OnLateUpdate() override { LayGridOverRobot(); }
    void LayGridOverRobot();
    BotData& CurrentBot() const;
    void StepBot(int step);
    void MakeCells(Side& side);
    void RefreshParts(bool isLastPartNew);
    void RepopulateGridData();
    void RefreshSlotColor(const Side& side);
    void SetActiveSlotPlacementMode(bool enable);

    void SetDragLook(bool isOn);
    SceneObject* FindAnchor() const;
    void SelectSlot(BotCustomizationGrid* cell);
    int DropIndex();
    void ShowColorIndicator();
    bool IsSlotAvailable(int slotIndex);
    void PutPartToSlot(int slotIndex);

    std::vector<Side> sides;
    TemplateRef cellPrefab;
    Handle<Camera> camera;
    Handle<Graphic> imageBotView;
    Color filledSlotColor;
    Color defaultPartColor;
    Color draggingSlotColor;
    Color fitsColor;
    Color blockedColor;
    /// Of a part that has just been fitted.
    float bounceScale = 1.2f;
    float bounceDuration = 0.5f;

    Handle<GameManager> gameManager;
    Handle<GaragePopup> garagePopup;
    Handle<BotView> botView;

    /// Mirrored on the left flank.
    Grid draggedPartGrid;
    /// The cell of the dragged shape that picks a cell of the grid, and the cell it has picked.
    Handle<SceneObject> raycastSource;
    Handle<BotCustomizationGrid> selectedSlot;
    /// The inventory has changed since it was listed.
    bool isListStale = false;
    /// Seconds until the dragged shape loses its tint.
    float imageModelResetDelay = 0;
};

}  // namespace gb
