#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class Animator;
class GaragePopup;
class Image;
class SkillUIItem;
class Text;
struct BotData;

/// The current robot's name, stats and skills: the body's own values, and beside each what its parts add.
class StatsPanel : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;

    struct Stat {
        GB_FIELDS(label, value, increase);

        Handle<Text> label;
        Handle<Text> value;
        Handle<Text> increase;
    };

    /// Its animator has the triggers "Hide", "Active" and "Show".
    struct SkillChip {
        GB_FIELDS(image, item, anim);

        Handle<Image> image;
        Handle<SkillUIItem> item;
        Handle<Animator> anim;
    };

    GB_FIELDS(textBotName, textBotRarity, textBotRole, textSkillLabel, damage, health, speed, capacity, skills);

    void RefreshText();
    /// With `animateLastSkill` the chip of the part fitted last pops in.
    void Show(GaragePopup& garage, const BotData& bot, bool animateLastSkill);
    bool IsFullOfSkills() const { return skillCount >= skills.size(); }

    Stat damage;
    Stat health;
    Stat speed;
    Stat capacity;

private:
    void ShowSkills(GaragePopup& garage, const BotData& bot, bool animateLastSkill);

    Handle<Text> textBotName;
    Handle<Text> textBotRarity;
    Handle<Text> textBotRole;
    Handle<Text> textSkillLabel;
    std::vector<SkillChip> skills;
    size_t skillCount = 0;
};

}  // namespace gb
