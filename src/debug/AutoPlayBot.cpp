/*
 * Plays the game unattended with two coroutines that share `timer`. One waits until the game is
 * ready and then takes step after step, choosing between the running lesson, the current screen,
 * the match and the open popup. The other counts the timer up and stops the first at the limit. A
 * new lesson, screen or popup, or a step of the match, sets the timer back to zero. A logged
 * exception ends both.
 */
#include "debug/AutoPlayBot.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "app/framework/CoroutineCache.h"
#include "app/framework/Orvel.h"
#include "app/ui/UIManager.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "tutorial/BaseTutorial.h"

namespace gb {

// At this scale the 60 s of DURATION_TOLERANCE pass in about 2.4 s of real time.
constexpr float TIME_SCALE = 25;
constexpr float DURATION_TOLERANCE = 60;
constexpr float TICK = 1;

void AutoPlayBot::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    Time::SetScale(TIME_SCALE);
    errorHandler.emplace([this](LogLevel level, const std::string&) {
        if (level == LogLevel::Exception) sawException = true;
    });
    botRoutine = Orvel::Coroutine().StartRoutine(Run());
    Orvel::Coroutine().StartRoutine(TickTimer());
}

Routine AutoPlayBot::Run() {
    while (!sawException) {
        if (gameManager->main && gameManager->main->gameReady) co_await Step();
        co_await EndOfFrame();
    }
    Log::Info("The auto-play bot stops: an exception was logged.");
}

Routine AutoPlayBot::Step() {
    const UIManager& ui = *gameManager->ui;
    if (gameManager->tutorial->running) {
        co_await FollowTutorial(gameManager->tutorial->currTutorial);
    } else if (ui.currentState != GameState::Gameplay && ui.currentState != GameState::GameState_Count) {
        NoteState(lastGameState, ui.currentState);
        if (ui.currentUI) co_await ui.currentUI.script->Next();
    } else if (ui.currentPopupState == PopupState::None || ui.currentPopupState == PopupState::PopupState_Count) {
        // A match has no change of state to note, so its steps clear the timer directly.
        timer = 0;
        co_await gameManager->OnAutoPlay();
    } else {
        NoteState(lastPopupState, ui.currentPopupState);
        if (ui.currentPopup) co_await ui.currentPopup.script->Next();
    }
}

Routine AutoPlayBot::FollowTutorial(TutorialEvent event) {
    // Noted once per lesson: the loop below leaves the timer alone, so a lesson that outlasts the
    // limit stops the bot.
    NoteState(lastTutorialEvent, event);
    TutorialHandle& handle = gameManager->tutorial->HandleOf(event);
    while (!sawException && handle.Data().flags != Parameter::TUTORIAL_FINISHED_FLAG) {
        if (handle.botAction) {
            co_await handle.tutorial->Next();
            // Lowered after Next has finished, so one raise of the flag gives one press.
            handle.botAction = false;
        }
        co_await EndOfFrame();
    }
}

Routine AutoPlayBot::TickTimer() {
    while (!sawException && timer < DURATION_TOLERANCE) {
        co_await Seconds(TICK);
        timer += TICK;
    }
    if (sawException) co_return;
    // No screen and no lesson presses anything for the bot, so this is where it ends outside a match.
    Log::Info("The auto-play bot stops: nothing has changed for {} s of game time.", DURATION_TOLERANCE);
    StopBot();
}

}  // namespace gb
