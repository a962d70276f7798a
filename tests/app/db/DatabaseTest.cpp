/*
 * Covers the data the game depends on from its start: the text table, the parts database, the save
 * that is fitted to it, and the configuration. The texts are initialized before the database,
 * which takes the CopyManager and gets its names through it. Broken shipped data is refused with
 * an exception, whereas a save with unknown entries is trimmed and kept.
 */
#include "app/config/GameConfig.h"
#include "app/copy/CopyManager.h"
#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "engine/core/RecordJson.h"
#include "support/EngineTest.h"

namespace gb {

namespace {

using testing::ElementsAre;

// These four parts are all there is, so ids such as B99 and S99 stand for things that no longer
// exist. B01 alone has a fixed part.
constexpr char SMALL_DATABASE[] = R"({
    "partsDbs": [{"partsId": "B01", "partsName": "Chomper"}, {"partsId": "B02", "partsName": "Nameless", "rarity": 3},
                 {"partsId": "A03", "partsName": "Dash", "placement": 4}, {"partsId": "S01", "partsName": "ScrapHand", "placement": 7}],
    "fixedPartDbs": [{"bodyId": "B01", "partId": "A03"}]})";

class Database : public EngineTest {
protected:
    Database() {
        copy.Init();
        db.Init(SMALL_DATABASE);
    }

    CopyManager copy;
    DBManager db{copy};
};

TEST(CopyTable, KeepsOnlyWholeRowsOfTheLanguage) {
    constexpr char TABLE[] = "key\ten\tID\tEnglish\n\na note\nA\tone\\ntwo\tsatu\tx\nB\tshort\nC\tthree\ttiga\tx\n";
    // Row B has a cell in this column but lacks others, so it is dropped for each language and the
    // rows stay aligned. The backslash and n in row A become a real line break, and the header
    // matches in lower case too.
    EXPECT_THAT(CopyManager::ReadColumn(TABLE, LangSupport::EN), ElementsAre("one\ntwo", "three"));
    EXPECT_THAT(CopyManager::ReadColumn(TABLE, LangSupport::ID), ElementsAre("satu", "tiga"));
    EXPECT_THAT(CopyManager::ReadColumn("key\tFR\nA\tun", LangSupport::EN), ElementsAre());
}

TEST_F(Database, TheShippedRowsAreInTheOrderOfCopyEnum) {
    const std::string table = Resources::FindText("Copy/contentCopy").value();
    // A new header names the first column EN, so ReadColumn returns the keys in place of the
    // texts. The rest of the table is kept from its first line break on.
    const std::vector<std::string> keys =
        CopyManager::ReadColumn("EN\tx\ty" + table.substr(table.find('\n')), LangSupport::EN);
    ASSERT_EQ(keys.size(), static_cast<size_t>(CopyEnum::CopyEnum_Count));
    // Texts are looked up by row number, so one row out of place would shift the texts after it.
    for (size_t row = 0; row < keys.size(); ++row) EXPECT_EQ(keys[row], EnumName(static_cast<CopyEnum>(row)));
}

TEST_F(Database, ATableThatLacksRowsIsRefusedAtTheStart) {
    content->files["Copy/contentCopy.tsv"] = "KEY\tEN\nPN_DAILYNOTIF_2HOUR_HEADER\tHello";
    // The table has a single row, and the message is expected to say how many were found.
    EXPECT_THAT([&] { copy.Init(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("1 of the")));
}

TEST_F(Database, TextsFollowTheLanguageAndFallBack) {
    EXPECT_EQ(db.GetPartsCopy(db.GetPartsDb("A03")), copy.GetCopy(CopyEnum::SKILLPART_TYPE_DASH));
    // No text belongs to this name, so the one in the database is shown.
    EXPECT_EQ(db.GetPartsCopy(db.GetPartsDb("B02")), "Nameless");
    EXPECT_EQ(db.GetRarityCopy(db.GetPartsDb("B02")), "");
    EXPECT_EQ(db.GetSkillDescCopy(SkillType::None, {}), "");

    const std::string english = db.GetPartsCopy(db.GetPartsDb("S01"));
    copy.ChangeLanguage(LangSupport::ID);
    EXPECT_NE(db.GetPartsCopy(db.GetPartsDb("S01")), english);

    SkillConfig skills;
    skills.sonicWaveConfig.debuffDurationInSec = 1.5f;
    std::string expected = ReplaceAll(copy.GetCopy(CopyEnum::SKILLPART_TYPE_SONICWAVE_DESC), "{0}", "1.5");
    // The 1.5 was set above, while the 10 is a default of the configuration that this test leaves
    // alone.
    EXPECT_EQ(db.GetSkillDescCopy(SkillType::SonicWave, skills), ReplaceAll(expected, "{1}", "10"));
}

TEST_F(Database, RefusesWhatItLacksOrListsTwice) {
    // A body without a fixed part is normal and gives null; an unknown part is an error and
    // throws.
    EXPECT_EQ(db.GetFixedPartDb("B02"), nullptr);
    EXPECT_THROW(db.GetPartsDb("S99"), std::runtime_error);
    EXPECT_THROW(db.GetStageObjectDB(ObjectType::Base), std::runtime_error);
    EXPECT_THROW(db.Init(R"({"partsDbs": [{"partsId": "B01"}, {"partsId": "B01"}]})"), std::runtime_error);
}

TEST_F(Database, ASaveLosesOnlyWhatNoLongerExists) {
    // B99 is unknown and S01 is no body, so B01 and B02 remain. The current robot was number 2,
    // which is B01, and the index must follow it to its new place, 0. Within B01 the unknown part
    // goes, and the placement of 40 is replaced.
    auto save = FromJson<UserData>(R"({
        "ownedBots": [{"id": "B99"}, {"id": "S01"}, {"id": "B01", "botParts": [{"id": "S99"}, {"id": "S01", "placement": 40}]},
                      {"id": "B02"}],
        "currentUsedBot": 2, "garageInventories": [{"data": [{"id": "S99", "count": 1}, {"id": "A03", "count": 2}]}],
        "blueprintPools": ["S99", "S01"], "newPartList": [4, 77], "userSetting": {"joystickMode": 9}})");
    save.FitTo(db);

    ASSERT_EQ(save.ownedBots.size(), 2u);
    const BotData& current = *save.ownedBots.at(save.currentUsedBot);
    EXPECT_EQ(current.id, "B01");
    ASSERT_EQ(current.botParts.size(), 1u);
    EXPECT_EQ(current.botParts[0]->placement, PartType::Side);
    EXPECT_EQ(ToJson(save.garageInventories[0]), R"({"data":[{"id":"A03","count":2}],"hashString":0})");
    EXPECT_THAT(save.blueprintPools, ElementsAre("S01"));
    // Placement 4 is Back; 77 is no part type and is dropped.
    EXPECT_THAT(save.newPartList, ElementsAre(PartType::Back));
    EXPECT_EQ(save.userSetting.joystickMode, JoystickMode::Dynamic);

    // Two robots are left, so an index is held between 0 and 1: -3 becomes 0 and 9 becomes 1.
    for (const auto [stored, fitted] : {std::pair{-3, 0}, {9, 1}}) {
        save.currentUsedBot = stored;
        save.FitTo(db);
        EXPECT_EQ(save.currentUsedBot, fitted);
    }
}

TEST(GameConfig, APartialConfigurationKeepsTheOtherDefaults) {
    GameConfig live;
    // The reference is taken before the update, so it shows that the values are changed in place
    // and that holders of the old reference see them.
    const SkillConfig& held = live.skillConfig;
    live.InitFromOtherData(FromJson<GameConfig>(R"({"skillConfig": {"dash": {"cooldownInSec": 1}}, "configId": "x"})"));
    EXPECT_EQ(held.dash.cooldownInSec, 1);
    EXPECT_EQ(held.dash.rangeInTile, 6);
    EXPECT_EQ(live.aiConfig.behaviours.size(), 4u);
    EXPECT_EQ(FromJson<GameConfig>(live.ToString()).ToString(), live.ToString());
}

}  // namespace

}  // namespace gb
