/*
 * Checks the shipped game data against itself: parts, bodies, opponent presets, rewards and the
 * tutorial. The Cast fixture adds the online config to the database and robot factory it inherits,
 * and its helpers look up sprites, try parts on bodies and vet lists of presets. Nearly every
 * check walks through whole tables, so a new record is covered as soon as it is added. Names
 * matter throughout, because sprites, models and texts are found by strings built from a part's
 * name.
 */
#include <set>

#include "app/config/GameConfig.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteAtlas.h"
#include "support/RobotTest.h"

namespace gb {
namespace {

// The most skills a preset may carry, with that of its built-in part included.
constexpr int MAX_SKILLS = 3;

class Cast : public RobotTest {
protected:
    // A missing resource makes value() throw, which fails the test that asked for it.
    static Json ReadJsonResource(const std::string& path) { return ParseJson(Resources::FindText(path).value()); }

    static bool HasSprite(const std::string& atlas, const std::string& name) {
        return Resources::Load<SpriteAtlas>("Atlas/" + atlas)->Find(name) != nullptr;
    }

    // Tries the part alone on an otherwise bare body, in slots 0 to 11. It tells whether there is
    // any place for the part, not whether it fits beside others.
    bool FitsSomewhere(const std::string& bodyId, const std::string& partId) const {
        for (int slot = 0; slot < 12; ++slot) {
            if (bots.FindMisfits(*Robot(bodyId, {Part(partId, slot)})).empty()) return true;
        }
        return false;
    }

    /// Expects each preset of the list to be a legal build, and gives what each cost to research.
    std::vector<int> CheckPresets(const Json& presets) const {
        std::vector<int> costs;
        for (const Json& preset : presets) {
            const std::string path = preset.at("jsonText");
            SCOPED_TRACE(path);
            const auto& behaviours = served.aiConfig.behaviours;
            // Exactly one behaviour must bear the label, so a misspelt name fails and so does a
            // duplicate.
            EXPECT_EQ(std::ranges::count(behaviours, preset.at("behaviourName").get<std::string>(),
                                         &AIBehaviourConfig::label),
                      1);
            const auto bot = std::make_shared<BotData>(FromJson<BotData>(Resources::FindText(path).value()));
            // Counted before GetBotDataForMilestone supplies a built-in part that is lacking. If
            // the number grows, the preset was written without it.
            const size_t written = bot->botParts.size();
            EXPECT_EQ(bots.GetBotDataForMilestone(bot)->botParts.size(), written) << "lacks its built-in part";
            EXPECT_THAT(bots.FindMisfits(*bot), testing::IsEmpty());
            int skills = 0, cost = 0;
            for (const auto& part : bot->botParts) {
                const PartsDB& record = db.GetPartsDb(part->id);
                EXPECT_EQ(part->placement, record.placement);
                skills += record.skill != SkillType::None;
                // The built-in part comes with the body and costs no research, though its skill
                // counts towards the limit above.
                if (!part->isFixedPart) cost += record.material;
            }
            EXPECT_LE(skills, MAX_SKILLS);
            costs.push_back(cost);
        }
        return costs;
    }

    const GameConfig served = FromJson<GameConfig>(Resources::FindText("Server/onlineConfig").value());
};

TEST_F(Cast, EveryPartHasItsNameModelsAndIconsAndFitsABody) {
    for (const PartsDB& part : db.GetAllPartsDb()) {
        const std::string& name = part.partsName;
        // Names the part in each failure below, as most of the messages would not tell which one
        // was being checked.
        SCOPED_TRACE(name);
        const bool isBody = part.placement == PartType::Body;
        EXPECT_TRUE(HasSprite("BotPart", "icon_part_" + name));
        EXPECT_TRUE(HasSprite("Blueprint", (isBody ? "icon_egg_" : "icon_blueprint_") + name));
        ASSERT_EQ(std::ssize(part.grid.value), part.grid.col * part.grid.row);
        // The checks that follow concern parts mounted on a body, so bodies end here.
        if (isBody) continue;

        const bool isSkill = part.skill != SkillType::None;
        EXPECT_TRUE(ParseEnum<CopyEnum>((isSkill ? "SKILLPART_TYPE_" : "BODYPART_TYPE_") + ToUpper(name)));
        EXPECT_NE(bots.SpawnBotPart(name, nullptr, false), nullptr);
        // The third argument asks for a variant that parts for the sides must have and all others
        // must not.
        EXPECT_EQ(bots.SpawnBotPart(name, nullptr, true) != nullptr, part.placement == PartType::Side);
        EXPECT_NE(factory->InstantiateBotUIFromAsset(name, nullptr), nullptr);
        // A part needs a place on just one of the three bodies.
        EXPECT_TRUE(FitsSomewhere("B01", part.partsId) || FitsSomewhere("B02", part.partsId) ||
                    FitsSomewhere("B03", part.partsId));
        if (!isSkill) continue;
        // Some screens ask for the icon by the part, others by the skill.
        EXPECT_EQ(name, EnumName(part.skill));
        EXPECT_TRUE(HasSprite("Skills", "UISpriteSkills_icon_skill_" + name));
        EXPECT_TRUE(HasSprite("UIGamePlay", "UIGameplay_icon_skill_" + name));
    }
}

TEST_F(Cast, EveryBodyHasItsClipsAndRegularGrids) {
    // How the next cell of a row, and the next row, lie from a cell.
    const std::vector<std::tuple<PartType, Vec3, Vec3>> sides{
        {PartType::Front, -RIGHT, -UP},  {PartType::Back, -RIGHT, -UP},    {PartType::Right, FORWARD, -UP},
        {PartType::Left, -FORWARD, -UP}, {PartType::Top, -RIGHT, FORWARD}, {PartType::Bottom, -RIGHT, -FORWARD},
    };
    for (const PartsDB& body : db.GetAllPartsDb()) {
        if (body.placement != PartType::Body) continue;
        SCOPED_TRACE(body.partsName);
        EXPECT_TRUE(HasSprite("UIMatchMaking", "UIMatchMaking_image_icon_monster_" + ToLower(body.partsName)));
        EXPECT_THAT(bots.FindMisfits(*Robot(body.partsId)), testing::IsEmpty());
        BotView* view = bots.SpawnBot(Robot(body.partsId), nullptr);
        for (const auto& [type, across, down] : sides) {
            const BotView::BotViewSlot& side = *view->GetSlot(type, false);
            // Must hold before the loop, which reads one slot for each cell of the grid.
            ASSERT_EQ(std::ssize(side.slots), side.col * side.row) << EnumName(type);
            for (int cell = 0; cell < side.col * side.row; ++cell) {
                const Vec3 offset = side.slots[cell]->LocalPosition() - side.slots[0]->LocalPosition();
                // Cells lie 0.5 apart, measured from cell 0. In a grid three wide, cell 5 is in
                // column 2 of row 1: 2 * 0.5 = 1 across, and (5 - 2) * 0.5 / 3 = 0.5 down.
                EXPECT_NEAR(glm::dot(offset, across), cell % side.col * 0.5, 0.001) << EnumName(type);
                EXPECT_NEAR(glm::dot(offset, down), (cell - cell % side.col) * 0.5 / side.col, 0.001) << EnumName(type);
            }
        }
        for (const char* clip : {"Walk", "Hit", "Die", "Win", "Lose", "Idle"}) {
            view->TriggerAnimation(clip, true);
            EXPECT_TRUE(view->IsPlayingAnimation(clip)) << clip;
        }
    }
}

TEST_F(Cast, OpponentsAreLegalAndGrowWithTheDifficulty) {
    const Json opponents = ReadJsonResource("Blueprints/AIBots/AIBotPreset");
    // Starts below zero so that an easy preset may cost nothing.
    int dearestBelow = -1;
    for (const char* list : {"presetsEasy", "presetsMedium", "presetsHard", "presetsExtreme"}) {
        const std::vector<int> costs = CheckPresets(opponents.at(list));
        // This has to stop the test on failure, since the minimum of an empty list is undefined.
        ASSERT_GE(costs.size(), 6u) << list;
        // The cheapest preset of a list must cost more than the dearest of the list before, so the
        // difficulties do not overlap in cost.
        EXPECT_GT(std::ranges::min(costs), dearestBelow) << list;
        dearestBelow = std::ranges::max(costs);
    }
    for (size_t level = 1; level <= 5; ++level) {
        const Json lesson = ReadJsonResource("Blueprints/AIBots/AIBotPresetFTUELevel" + std::to_string(level));
        // Level 1 needs at least one opponent, level 2 two, and the later ones three.
        EXPECT_GE(CheckPresets(lesson.at("presetsEasy")).size(), std::min<size_t>(level, 3));
    }
}

TEST_F(Cast, TheTrophyRoadAndThePoolGiveEveryPart) {
    const std::vector<Milestone>& road = served.milestoneConfig.milestones;
    ASSERT_GE(road.size(), 12u);
    EXPECT_TRUE(std::ranges::is_sorted(road, {}, &Milestone::requiredTrophies));
    // B01 is counted as obtainable from the start because it is the starter robot.
    std::set<std::string> obtainable{"B01"}, all;
    for (const BlueprintPoolDB& entry : db.GetBlueprintPoolDb()) {
        // An entry with a count of zero can never be drawn, so it does not make its part
        // obtainable.
        if (entry.poolCount > 0) obtainable.insert(entry.id);
    }
    for (const Milestone& milestone : road) {
        ASSERT_EQ(milestone.rewards.size(), 1u);
        const Reward& reward = milestone.rewards[0];
        if (reward.rewardType != RewardType::ScrapMaterials) obtainable.insert(reward.itemId);
    }
    for (const PartsDB& part : db.GetAllPartsDb()) {
        if (!part.partsName.starts_with("FTUE")) all.insert(part.partsId);
    }
    // Equality works both ways: a part that nothing gives fails, and so does a reward or pool
    // entry that names an unknown part or an FTUE one.
    EXPECT_EQ(obtainable, all);
}

TEST_F(Cast, TheTutorialCanBeFinished) {
    EXPECT_GE(db.GetStageObjectDB(ObjectType::Base).boxCount, served.mapConfig.tutorialPlayerBoxesBase);
    EXPECT_EQ(db.GetStageObjectDB(ObjectType::Battery).boxCount, 0);
    EXPECT_EQ(db.GetStageObjectDB(ObjectType::BigBattery).boxCount, 0);

    EXPECT_EQ(db.GetPartsDb(db.GetFixedPartDb("B01")->partId).skill, SkillType::Crunch);
    // The starter's body must hold enough energy for at least one bite.
    EXPECT_GE(db.GetPartsDb("B01").energy, served.skillConfig.crunch.energyConsumption);
    EXPECT_LE(db.GetPartsDb("S11").material, 1000);
    EXPECT_TRUE(FitsSomewhere("B01", "S11"));

    const Milestone& first = served.milestoneConfig.milestones.at(0);
    // The first milestone must be reached by exactly two wins at the top rank reward, and it must
    // give a part with a skill.
    EXPECT_EQ(first.requiredTrophies, 2 * served.matchRewardConfig.rankRewardsAmounts[0].trophies);
    EXPECT_EQ(first.rewards.at(0).rewardType, RewardType::Part);
    EXPECT_NE(db.GetPartsDb(first.rewards[0].itemId).skill, SkillType::None);
}

}  // namespace
}  // namespace gb
