/*
 * Lists the music tracks and sound effects that code can ask for. The spelling of an effect is
 * part of its clip's file name, so renaming one means renaming the file.
 */
#pragma once

#include "engine/core/Enum.h"

namespace gb {

// The order matters: SoundManager uses the value as an index into its clip table, so BattleFtue,
// at 3, plays the fourth entry.
GB_ENUM(BGM, MainMenu, Battle, BattleFast, BattleFtue, Result);

/// Each is the clip "Audio/SFX/sfx_" + its name.
GB_ENUM(SFX, building_destroy, material_get, material_submit, material_submit_max, crash, genericCling1, win, lose,
        UI_buttonClick, UI_buttonClose, UI_milestone_reward, UI_drag, UI_drop, UI_fail, reward, blueprint_monster,
        alert, tick, matchstart, matchover, die, killnotif, battletap, convertpart, battleOverWin, playerfound,
        encore_top_position, encore_kill, ready, battlestart, partequip, partequipskill, currency_monsterium,
        currency_trophy, skill_dash, skill_crunch, skill_poisonsting, debuff_poison, skill_shellhead, skill_sonicwave,
        debuff_stun, skill_vacuum, skill_rocket_launch, skill_rocket_explode, skill_heal);

}  // namespace gb
