/*
 * Declares the tabs that act on a match: the Add methods fill one tab each, and the private
 * helpers find robots, build inspector texts and carry out the longer actions.
 */
#pragma once

#include "debug/commands/DebugTabs.h"

namespace gb {

class AITest;
class CharacterController;

/// The tabs that act on a match. Outside one they do nothing.
class BattleTabs : public DebugTabs {
public:
    using DebugTabs::DebugTabs;

    void AddCamera();
    void AddAI();
    void AddCharacter();
    void AddMap();
    void AddMatch();
    void AddGameplayView();

private:
    // Goes by the UI's state alone, so callers still check the match's pointers.
    bool IsInBattle() const { return Hub().ui->currentState == GameState::Gameplay; }
    CharacterController* PlayerRobot() const;
    std::vector<CharacterController*> Robots() const;
    std::vector<AITest*> Bots() const;
    std::string HealingInBase() const;
    std::string CharacterStat();
    std::string SkillList() const;
    void FinishMatch(bool isWon);
    void SpawnBoxes();

    // Six line breaks, as many as CharacterStat's text has, stand in until a player robot is first
    // seen.
    std::string lastCharacterStat = std::string(6, '\n');
    int lastMaterials = 0;
};

}  // namespace gb
