/*
 * Starts tutorials when their triggers hold, runs their scripts as coroutines and records which
 * are finished. Init must come first: it matches the saved records to the present tutorials, then
 * builds a handle and a script for each. DoUpdate polls the handles in order, and ShowTutorial
 * starts RunTutorial for one that is due. That coroutine waits for the script, then finishes the
 * tutorial or holds it back, and clears the running state that Poll checks.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "app/util/Util.h"
#include "engine/assets/Resources.h"
#include "engine/core/RecordJson.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialUI.h"
#include "tutorial/scripts/EasyMatches.h"
#include "tutorial/scripts/TUT_Garage.h"
#include "tutorial/scripts/TUT_Intro.h"
#include "tutorial/scripts/TUT_Level2.h"
#include "tutorial/scripts/TUT_Milestone.h"

namespace gb {

namespace {

// The closing enumerator equals the number of those before it: Intro is 0 and Level3_2 is 7, so
// this is 8.
constexpr int COUNT = static_cast<int>(TutorialEvent::TutorialEvent_Count);

std::shared_ptr<BaseTutorial> MakeScript(TutorialHandle& handle) {
    switch (handle.tutorialEvent) {
        case TutorialEvent::Intro: return std::make_shared<TUT_Intro>(handle);
        case TutorialEvent::Level2: return std::make_shared<TUT_Level2>(handle);
        case TutorialEvent::Garage: return std::make_shared<TUT_Garage>(handle);
        case TutorialEvent::Level3: return std::make_shared<TUT_Level3>(handle);
        case TutorialEvent::Level4: return std::make_shared<TUT_Level4>(handle);
        case TutorialEvent::Level5: return std::make_shared<TUT_Level5>(handle);
        case TutorialEvent::Milestone: return std::make_shared<TUT_Milestone>(handle);
        // A tutorial added to the enum needs its own case above, or it would run this script.
        default: return std::make_shared<TUT_Level3_2>(handle);
    }
}

std::vector<TutorialStepData> LoadSteps(TutorialEvent tutorialEvent) {
    const std::string path = "Tutorial/" + EnumName(tutorialEvent);
    if (const auto text = Resources::FindText(path)) return FromJson<TutorialUIStep>(*text).steps;
    throw std::runtime_error(path + ".json is missing");
}

}  // namespace

/// Looked up each time, since a cloud save may replace the whole record.
TutorialData& TutorialHandle::Data() const {
    std::vector<TutorialData>& records = gameManager->userData->tutorialDatas;
    const uint32_t hash = Util::Hash(EnumName(tutorialEvent));
    const auto record = std::ranges::find(records, hash, &TutorialData::hashString);
    // A missing record is added as not done. Adding may move the whole vector, so a reference from
    // an earlier call must not be kept.
    return record != records.end() ? *record : records.emplace_back(0, hash);
}

std::vector<TutorialData> TutorialManager::Records(int flags) {
    std::vector<TutorialData> records;
    records.reserve(COUNT);
    for (int i = 0; i < COUNT; ++i) records.push_back({flags, Util::Hash(EnumName(static_cast<TutorialEvent>(i)))});
    return records;
}

void TutorialManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    // Must precede the loop, whose IsDone calls read these records.
    InitTutorialData();
    // Sized once and never grown afterwards, because each script keeps a reference to its handle
    // in this vector.
    cachedHandles.resize(COUNT);
    for (int i = 0; i < COUNT; ++i) {
        TutorialHandle& handle = cachedHandles[i];
        handle.tutorialEvent = static_cast<TutorialEvent>(i);
        handle.gameManager = gameManager;
        handle.uiSteps = LoadSteps(handle.tutorialEvent);
        // Made after gameManager is set, since the BaseTutorial constructor dereferences it.
        handle.tutorial = MakeScript(handle);
        if (!IsDone(handle.tutorialEvent)) runtimeHandles.push_back(handle.tutorialEvent);
    }
    if (!IsDone(TutorialEvent::Intro) || !IsDone(TutorialEvent::Level2))
        gameManager->stateToGoInInit = GameState::Gameplay;
}

/// Keeps the progress of the tutorials that still exist; the new ones start afresh.
void TutorialManager::InitTutorialData() {
    std::vector<TutorialData>& records = gameManager->userData->tutorialDatas;
    // Fresh records take the place of the old ones, then the saved flags are copied over by hash,
    // so reordering the enum loses no progress. If a hash occurs twice, the later flags win.
    for (const TutorialData& old : std::exchange(records, Records(0))) {
        const auto record = std::ranges::find(records, old.hashString, &TutorialData::hashString);
        if (record != records.end()) record->flags = old.flags;
    }
}

bool TutorialManager::IsDone(TutorialEvent tutorialEvent) const {
    // Throws std::out_of_range for TutorialEvent_Count, and for every tutorial before Init.
    return cachedHandles.at(static_cast<size_t>(tutorialEvent)).Data().flags == Parameter::TUTORIAL_FINISHED_FLAG;
}

void TutorialManager::DoUpdate(float dt) {
    Poll();
    if (running) tutorialTime += dt;
}

void TutorialManager::Poll() {
    for (TutorialHandle& handle : cachedHandles) {
        if (IsDone(handle.tutorialEvent)) continue;
        // Retried only once the moment that made it throw has passed, so that it does not throw on every frame.
        if (handle.isHeldBack && !handle.tutorial->Fulfilled()) handle.isHeldBack = false;
        // After a throw, the trigger must be seen false once and then true again before the script
        // restarts. Finished tutorials never get this far.
        if (!running && !handle.isHeldBack && handle.tutorial->Fulfilled()) ShowTutorial(handle);
    }
}

void TutorialManager::ShowTutorial(TutorialHandle& handle) {
    // Ends what is left of an earlier run, so that two scripts never share the overlay and the
    // running state.
    StopCoroutine();
    currTutorial = handle.tutorialEvent;
    tutorialTime = 0;
    currentCoroutine = gameManager->StartRoutine(RunTutorial(handle.tutorialEvent));
}

Routine TutorialManager::RunTutorial(TutorialEvent tutorialEvent) {
    gameManager->main->gameSupport->trackingHandler->TrackTutorialStart(static_cast<int>(tutorialEvent),
                                                                        EnumName(tutorialEvent), 0);
    running = true;
    Routine script = HandleOf(tutorialEvent).tutorial->Run();
    // Set before waiting, so that a throw ends only the script and can be asked about below.
    // Otherwise CleanUp would be skipped and running would stay true, blocking all later
    // tutorials.
    script.EndOnFailure();
    co_await script;
    // A script pays and checkpoints as it goes, so that running it again pays nothing twice.
    if (script.HasFailed()) {
        HandleOf(tutorialEvent).isHeldBack = true;
        // The script may have stopped halfway, with its texts and spotlights still on the screen.
        gameManager->ui->tutorialUI->HideAll();
    } else if (!IsDone(tutorialEvent)) {
        FinishTutorial(HandleOf(tutorialEvent));
    }
    CleanUp();
}

void TutorialManager::FinishTutorial(TutorialHandle& handle) {
    handle.Data().flags = Parameter::TUTORIAL_FINISHED_FLAG;
    std::erase(runtimeHandles, handle.tutorialEvent);
    // The cast drops the fraction, so 12.8 seconds are reported as 12. For a skipped tutorial that
    // was not running, the time is that of the latest run.
    gameManager->main->gameSupport->trackingHandler->TrackTutorialEnd(
        static_cast<int>(handle.tutorialEvent), EnumName(handle.tutorialEvent), static_cast<int64_t>(tutorialTime));
}

// Leaves tutorialTime as it is; ShowTutorial resets it for the next run.
void TutorialManager::CleanUp() {
    currTutorial = TutorialEvent::TutorialEvent_Count;
    running = false;
}

/// Also reports the end of those whose scripts marked them done, which have not reported it.
void TutorialManager::SkipAllTutorial() {
    for (TutorialHandle& handle : cachedHandles) {
        // A script that marked itself done is still in this list and gets reported; a tutorial
        // finished before start-up is not, and is passed over.
        const bool isUnreported = std::ranges::find(runtimeHandles, handle.tutorialEvent) != runtimeHandles.end();
        // The second test catches a tutorial that was done at start-up but whose record has been
        // replaced since by one that is not.
        if (isUnreported || !IsDone(handle.tutorialEvent)) FinishTutorial(handle);
    }
    // A stopped routine does not reach its own CleanUp, so that is called here.
    StopCoroutine();
    CleanUp();
}

}  // namespace gb
