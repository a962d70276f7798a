#include <chrono>
#include <cmath>

#include "app/GameManager.h"
#include "battle/arena/CollectibleBox.h"
#include "battle/arena/StageManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "bench/Benches.h"
#include "bench/FrameTimes.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Player.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

void StartMatch(Playtest& test) {
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    Player(test).Tap("buttonPlay");
    const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
    test.WaitFor("the clock to run", [&] { return match.matchPrepareFinish && !match.disableMatchTimer; });
}

double MeasureUndrawnSpeed() {
    Playtest test({});
    StartMatch(test);
    const double gameStart = test.clock.Seconds();
    const auto realStart = std::chrono::steady_clock::now();
    Fighter(test).PlayMatch();
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realStart;
    return (test.clock.Seconds() - gameStart) / real.count();
}

/// Frames timed for each load of boxes: 10 s of play.
constexpr int BOX_FRAMES = 600;

/// Lays `count` loose boxes in rows across the arena's floor, where they are dearest: they alone can be touched.
void Scatter(GameManager& game, int count) {
    const StageManager& stage = *game.stageManager;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        const int column = i % perRow, row = i / perRow;
        const float x = glm::mix(stage.left, stage.right, (static_cast<float>(column) + 0.5f) / perRow);
        const float z = glm::mix(stage.down, stage.up, (static_cast<float>(row) + 0.5f) / perRow);
        CollectibleBox& box = *CollectibleBox::SpawnHidden(game, stage.Object());
        box.Object()->SetPosition({x, 0.5f, z});
        box.Object()->SetActive(true);
        box.DetachFromStageObject({{x, 0.5f, z}}, Vec3(0), DetachFrom::StageObject, false);
    }
}

struct BoxLoad {
    int boxes = 0;
    double stepMicroseconds = 0;
};

/// The boxes of a match as it comes, hidden ones included, with `extra` loose ones more; and how long an undrawn
/// frame of play then takes.
BoxLoad MeasureStepWithBoxes(int extra) {
    Playtest test({});
    StartMatch(test);
    GameManager& game = GameOf(test);
    Scatter(game, extra);
    const int boxes = static_cast<int>(Scene::Root().GetAllInChildren<CollectibleBox>().size());
    Fighter fighter(test);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < BOX_FRAMES; ++frame) fighter.Step();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return {boxes, spent.count() / BOX_FRAMES};
}

/// "Ten times the boxes cost at most ten times the step": the match as it comes, then with nine times its boxes
/// added on the floor.
Json MeasureBoxScaling() {
    const BoxLoad plain = MeasureStepWithBoxes(0);
    const BoxLoad tenfold = MeasureStepWithBoxes(plain.boxes * 9);
    return {{"boxes", plain.boxes},
            {"step_us", plain.stepMicroseconds},
            {"boxes_x10", tenfold.boxes},
            {"step_us_x10", tenfold.stepMicroseconds},
            {"step_cost_x10_boxes", tenfold.stepMicroseconds / plain.stepMicroseconds}};
}

}  // namespace

Json MeasureMatch() {
    const double speed = MeasureUndrawnSpeed();
    const Json boxes = MeasureBoxScaling();

    Playtest test({.drawEvery = 1});
    StartMatch(test);
    FrameTimes frames;
    test.afterFrame = [&] { frames.Tick(*test.Drawing()); };
    Fighter(test).PlayMatch();
    Json report = frames.Report();
    report["sim_x_realtime"] = std::lround(speed);
    report["box_scaling"] = boxes;
    return report;
}

}  // namespace gb
