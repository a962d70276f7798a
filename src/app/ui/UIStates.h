#pragma once

#include "engine/core/Enum.h"

namespace gb {

/// The full screens. The count also means that a change is under way.
GB_ENUM(GameState, LoadingScreen, Gameplay, MainMenu, LevelMenu, ValidateBundle, MatchFinished, GameState_Count);

/// `None` lasts until the first popup. After it the count means that none is shown, or that one enters or exits.
GB_ENUM(PopupState, None, Loading, NoInternet, General, TrophyMilestone, TrophyMilestoneClaim, Setting, ResearchResult,
        GameOver, loadingTransition, PopupState_Count);

}  // namespace gb
