/*
 * Fills five debug tabs that let a tester inspect and change the configuration, tutorials,
 * inventory, trophies and the reward particle effect. Each tab method calls BeginTab first and
 * then registers its controls, many of whose lambdas capture `this`, so the object must outlive
 * them. Values typed into an input land in a member, and a later button press reads that member.
 * Currency changes go through AddCurrency, which also refreshes the HUD. The selected tutorial is
 * shared by the TUTORIAL and INVENTORY tabs.
 */
#include "debug/commands/ProgressTabs.h"

#include "app/audio/Sounds.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/save/SaveDataManager.h"
#include "app/util/Util.h"
#include "battle/robot/BotManager.h"
#include "engine/core/RecordJson.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/rewards/RewardFlight.h"
#include "garage/rewards/RewardParticle.h"
#include "protocol/serverapi.pb.h"
#include "services/config/FirebaseHandler.h"
#include "tutorial/TutorialManager.h"

namespace gb {

namespace {

// Turns one config field into display text. A vector is dumped element by element with a comma
// after each, so the numbers 1 and 2 give "1,2,", and an empty vector gives an empty string.
template <class Value>
std::string DescribeConfig(const Value& value) {
    if constexpr (IS_A<Value, std::vector>) {
        std::string text;
        for (const auto& element : value) text += DumpJson(ToJsonValue(element)) + ",";
        return text;
    } else {
        const Json json = ToJsonValue(value);
        // A null value becomes an empty text instead of the word null.
        return json.is_null() ? "" : DumpJson(json);
    }
}

}  // namespace

// The current key is read from the save once; after that the segment buttons update the member,
// which the inspector's lambda reads on each call.
void ProgressTabs::AddConfig() {
    BeginTab("CONFIG");
    currentConfigSegmentKey = Orvel::Save().GetString(Parameter::TARGET_CONFIG_KEY);
    AddInspector("Current Config", [this] { return currentConfigSegmentKey; });
    // Without segments there are no switch buttons, but the config fields further down are still
    // listed.
    if (const auto& segments = Support().firebaseHandler->configSegments) {
        for (const gearbout_server::StorageData& segment : *segments) {
            if (segment.key().find("onlineConfig") == std::string::npos) continue;
            // The key is copied into the lambda because `segment` ends with the loop. A press
            // stores the override flag and the key in the save; main.gameConfig is not touched
            // here.
            AddButton(segment.key(), "", [this, key = segment.key()] {
                Orvel::Save().SetInteger(Parameter::DEBUG_OVERRIDE_TARGET_CONFIG_KEY, 1);
                Orvel::Save().SetString(Parameter::TARGET_CONFIG_KEY, key);
                currentConfigSegmentKey = key;
            });
        }
    }
    // Each text is computed while the tab is built and kept in its lambda, so these lines are a
    // snapshot that does not follow later changes to main.gameConfig.
    ForEachField(main.gameConfig, [this](std::string_view name, const auto& field) {
        AddInspector(std::string(name), [text = DescribeConfig(field)] { return text; });
    });
}

void ProgressTabs::AddTutorial() {
    BeginTab("TUTORIAL");
    AddInspector("Current Tutorial", [this] { return Hub().tutorial->currTutorial; });
    AddButton("Skip All Tutorial", "DEBUGSkipAllTutorial", [this] { Hub().tutorial->SkipAllTutorial(); });
    AddButton("Finish Tutorial", "DEBUGFinishAllTutorial", [this] {
        TutorialManager& tutorial = *Hub().tutorial;
        // TutorialEvent_Count means that no tutorial is current, so there is no handle to finish.
        if (tutorial.currTutorial == TutorialEvent::TutorialEvent_Count) return;
        tutorial.FinishTutorial(tutorial.HandleOf(tutorial.currTutorial));
        tutorial.StopCoroutine();
        tutorial.CleanUp();
    });
    AddShowTutorial();
    // The dropdown delivers an index that Show Tutorial later casts to a TutorialEvent, so the
    // names must be listed in value order from 0.
    panel.AddDropdown("Select Tutorial", {"DEBUGSelectTutorial", [this](int index) { selectedTutorial = index; }},
                      Util::GetEnumNames<TutorialEvent>(), 0, tab);
}

// Two tabs register this button, but only TUTORIAL has the dropdown. In INVENTORY it uses the last
// choice made there, or index 0 before any choice.
void ProgressTabs::AddShowTutorial() {
    AddButton("Show Tutorial", "DEBUGShowTutorial", [this] {
        // The count itself is not a tutorial, so the index must stay below it: with a count of 12,
        // index 11 passes and 12 is ignored.
        if (selectedTutorial < 0 || selectedTutorial >= static_cast<int>(TutorialEvent::TutorialEvent_Count)) return;
        Hub().tutorial->ShowTutorial(Hub().tutorial->HandleOf(static_cast<TutorialEvent>(selectedTutorial)));
    });
}

// A negative amount lowers the balance, which the trophy reset relies on. The refresh comes after
// the change so that the HUD picks up the new balance.
void ProgressTabs::AddCurrency(CurrencyType type, int amount) {
    Inventory().AddToCurrency(type, amount);
    Hub().ui->currencyView->RefreshCurrencies();
}

void ProgressTabs::AddInventory() {
    using enum GarageInventoryType;
    // An id that is not in the parts database is dropped without a message. The buttons hold their
    // own copies of this lambda, because the local one ends with the method.
    const auto addBlueprint = [this](const std::string& id) {
        if (Hub().db->FindPartsDb(id)) Inventory().AddToInventory(Blueprint, id, 1, true);
    };
    constexpr std::pair<const char*, const char*> BLUEPRINTS[] = {
        {"Chomper", "B01"}, {"Shell", "B02"},    {"Stain", "B03"},     {"Rocket", "A02"},
        {"Dash", "A03"},    {"ScrapEye", "S01"}, {"ScrapMouth", "S03"}};

    BeginTab("INVENTORY");
    AddInspector("Scrap Material", [this] { return Inventory().GetCurrencyAmount(CurrencyType::ScrapMaterials); });
    panel.AddInput("Input Scrap Material",
                   {"DEBUGAddScrapMaterial_Setter",
                    [this](const std::string& text) {
                        materialAdd = text;
                        Hub().ui->currencyView->RefreshCurrencies();
                    }},
                   {"DEBUGAddScrapMaterial_Getter", [this] { return materialAdd; }}, ContentType::IntegerNumber, tab);
    // The input stays text until the press; text that yields no number adds 0.
    AddButton("Add Scrap Material", "DEBUGAddScrapMaterial",
              [this] { AddCurrency(CurrencyType::ScrapMaterials, ReadNumber<int>(materialAdd).value_or(0)); });
    for (const auto& blueprint : BLUEPRINTS) {
        // Copying the pair into the lambda is enough, since its pointers refer to string literals,
        // which last as long as the program.
        AddButton(Format("Add {0} Blueprint", blueprint.first), Format("DEBUGAddBlueprint_{0}", blueprint.first),
                  [=] { addBlueprint(blueprint.second); });
    }
    AddInspector("Part Inventory", [this] { return Describe(Part); });
    AddInspector("Blueprint Inventory", [this] { return Describe(Blueprint); });
    AddText("Select Part ID", "DEBUGSelectPartId_Setter", "DEBUGSelectPartId_Getter", partId);
    AddText("Select Blueprint ID", "DEBUGSelectBlueprintId_Setter", "DEBUGSelectBlueprintId_Getter", blueprintId);
    AddButton("Add Blueprint by ID", "DEBUGAddBlueprint", [=, this] { addBlueprint(blueprintId); });
    // The new part comes from the blueprint id field; the part id field serves only Delete Part.
    AddButton("Create Part", "DEBUGCreatePart", [this] {
        if (Hub().db->FindPartsDb(blueprintId)) Inventory().CreatePart(blueprintId);
    });
    AddButton("Delete Part", "DEBUGDeletePart", [this] { Inventory().RemoveGarageItem(Part, partId, 1); });
    AddButton("Delete Blueprint", "DEBUGDeleteBlueprint",
              [this] { Inventory().RemoveGarageItem(Blueprint, blueprintId, 1); });
    AddButton("Delete All Part", "DEBUGDeleteAllParts", [this] { RemoveOneOfEach(Part); });
    AddButton("Delete All Blueprint", "DEBUGDeleteAllBlueprints", [this] { RemoveOneOfEach(Blueprint); });
    AddButton("Get All Parts And Bots", "DEBUGHaveAllParts", [this] { HaveAllParts(); });
    AddShowTutorial();
}

// Writes one line per entry with a count above 0, taking the name from the parts database. A part
// held twice reads as id, name, 2 and placement; the blueprint pattern has no fourth slot, so the
// placement is left out.
std::string ProgressTabs::Describe(GarageInventoryType type) const {
    std::string lines;
    for (const GarageInventoryData& entry : Inventory().GetInventoryAnyPartType(type)) {
        if (entry.count <= 0) continue;
        const PartsDB& part = Hub().db->GetPartsDb(entry.id);
        lines += Format(type == GarageInventoryType::Part ? "{0} , {1} , {2}, {3}\n" : "{0} , {1} , {2}\n", entry.id,
                        part.partsName, entry.count, part.placement);
    }
    return lines;
}

void ProgressTabs::RemoveOneOfEach(GarageInventoryType type) {
    for (const auto& entry : Inventory().GetInventoryAnyPartType(type)) Inventory().RemoveGarageItem(type, entry.id, 1);
}

// Splits the parts database by placement: a body becomes a robot in the collection, and anything
// else is added to the inventory with a count of 9. The owned bots are cleared first, so the
// collection is rebuilt instead of extended.
void ProgressTabs::HaveAllParts() {
    RemoveOneOfEach(GarageInventoryType::Part);
    main.userData.ownedBots.clear();
    for (const PartsDB& part : Hub().db->GetAllPartsDb()) {
        if (part.placement == PartType::Body) {
            Hub().botManager->AddBotToCollection(part.partsId);
        } else {
            Inventory().AddToInventory(GarageInventoryType::Part, part.partsId, 9, true);
        }
    }
    // The earlier choice referred to the collection that was just cleared, so it goes back to 0.
    main.userData.currentUsedBot = 0;
}

void ProgressTabs::AddTrophies() {
    BeginTab("MILESTONE TROPHY");
    AddNumber("Trophy Amount", "SetTrophyAmount", "ReturnTrophyAmount", trophyAmount);
    AddButton("Add Trophy", "AddTrophies", [this] { AddCurrency(CurrencyType::Trophy, trophyAmount); });
    AddButton("Reset Trophy Progress", "ResetTrophy", [this] {
        // Keeps the number of milestones and marks each one as unclaimed.
        main.userData.milestoneClaimed.assign(main.userData.milestoneClaimed.size(), false);
        // Adding the negated balance brings it to zero: 120 trophies get -120.
        AddCurrency(CurrencyType::Trophy, -Inventory().GetCurrencyAmount(CurrencyType::Trophy));
    });
}

void ProgressTabs::AddParticle() {
    BeginTab("PARTICLE");
    // The callback trims the amount to a whole number from 0 to 1,000,000, so 12.8 becomes 12 and
    // 2,500,000 becomes 1,000,000. This keeps the cast to int in PlayParticle within range.
    AddNumber("Particle Amount", "DEBUGSetParticleAmount", "DEBUGGetParticleAmount", particleAmount,
              [this] { particleAmount = std::trunc(glm::clamp(particleAmount, 0.0f, 1e6f)); });
    AddNumber("Debug Set Scatter Range", "DEBUGSetParticleScatter", "DEBUGGetParticleScatter", particleScatter);
    AddNumber("Debug Set End Pos Scatter", "DEBUGSetParticleEndScatter", "DEBUGGetParticleEndScatter",
              particleEndScatter);
    AddButton("Play Flying Particle", "DEBUGPlayParticle", [this] { PlayParticle(); });
}

// The scatter settings are not part of the launch arguments, so they are written into the pooled
// particles before the effect starts. Nothing here puts the previous values back.
void ProgressTabs::PlayParticle() {
    UIManager& ui = *Hub().ui;
    for (RewardParticle* particle : ui.rewardParticlePool) {
        particle->scatterRange = particleScatter;
        particle->endPosScatter = particleEndScatter;
    }
    // The flight ends 75 units along x from the materials icon. The callback refers to the
    // UIManager itself, which must still exist when the animation finishes.
    ui.ShowHUDRewardParticle({.amount = static_cast<int>(particleAmount),
                              .startPos = ui.canvasRect->Object()->Position(),
                              .endPos = ui.currencyView->imgMaterials->Object()->Position() + Vec3(75, 0, 0),
                              .rewardSfx = SFX::currency_monsterium,
                              .onParticleFinishAnimate = [&ui] { ui.currencyView->BounceMaterialIcon(); }});
}

}  // namespace gb
