#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"

namespace gb {

class Button;
class GameManager;
class GaragePopup;
class ItemView;
class RectTransform;
class ScrollView;
class Text;
struct PartsDB;

/// The scrolling list under the Build and Research tabs: one tile for each part or blueprint held.
class InventoryView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;

    struct PlacementTab {
        GB_FIELDS(type, button, rootActive, rootInactive, textActive, textInactive, notif);

        /// `PartType_Count` is the all-parts tab.
        PartType type = PartType::PartType_Count;
        Handle<Button> button;
        Handle<SceneObject> rootActive;
        Handle<SceneObject> rootInactive;
        Handle<Text> textActive;
        Handle<Text> textInactive;
        Handle<SceneObject> notif;
    };

    GB_FIELDS(tabs, allCountText, rootTab, bluePrintTab, blueprintText, blueprintCountText, collectionText,
              textBtnSortBy, scrollArea, itemList, itemView, emptyItem, rootTooltip, tooltipArrows, textTooltip,
              textButtonTooltip, buttonTooltip);

    void DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup);
    void DoUpdate();

    void ShowTab(bool show) { rootTab->SetActive(show); }
    /// Also turns the robot to that side.
    void ChangePlacementTab(PartType type);
    /// What it lists counts as seen. Blueprints are listed whatever `partType` is. The same list listed again keeps
    /// its scroll position; another starts at its beginning.
    void ShowList(GarageInventoryType type, PartType partType);
    /// The next list starts at its beginning.
    void HideList();
    void TurnOffItemViewEffects();

    void UpdateInformation(const PartsDB& part);
    void HideInformation();

    /// Tells where more comes from, over the empty tile.
    void ShowTooltip(const RectTransform& tile);
    /// A moment later, so that a tap on its own button still arrives.
    void HideTooltip();
    bool IsTooltipShown() const;
    void OnButtonTooltipClicked();

    std::vector<PlacementTab> tabs;
    /// Every tile made so far; those beyond the list's end are inactive.
    std::vector<Handle<ItemView>> itemViewList;
    Handle<ItemView> emptyItem;
    Handle<ItemView> selectedItem;
    /// The tile pressed last.
    Handle<ItemView> hoverItem;
    Handle<ScrollView> scrollArea;
    bool allowItemDrag = true;
    PartType currentPartType = PartType::PartType_Count;

private:
    struct Listing {
        GarageInventoryType type;
        PartType partType;
        bool operator==(const Listing&) const = default;
    };

    ItemView& TileAt(size_t index);
    void HideTiles();
    void RefreshTabs();
    std::string TabCaption(PartType type, const char* countColor) const;

    Handle<SceneObject> rootTab;
    Handle<SceneObject> bluePrintTab;
    Handle<Text> blueprintText;
    Handle<Text> blueprintCountText;
    /// Every part held, beside the all-parts tab's name.
    Handle<Text> allCountText;
    Handle<Text> collectionText;
    Handle<Text> textBtnSortBy;
    Handle<SceneObject> itemList;
    TemplateRef itemView;
    Handle<RectTransform> rootTooltip;
    /// For a tooltip that is centred, pushed right and pushed left.
    std::vector<Handle<SceneObject>> tooltipArrows;
    Handle<Text> textTooltip;
    Handle<Text> textButtonTooltip;
    Handle<Button> buttonTooltip;

    Handle<GameManager> gameManager;
    Handle<GaragePopup> garagePopup;
    GarageInventoryType inventoryType = GarageInventoryType::Part;
    /// What the tiles show, if anything.
    std::optional<Listing> listed;
    Tween tooltipClosing;
};

}  // namespace gb
