/*
 * Registers three scenarios that play the same Pupil from start to end and differ only in the
 * temper they hand it: keen, idle or rough.
 */
#include "playtest/scenarios/Pupil.h"

#include "playtest/driver/Scenario.h"

namespace gb {

namespace {

void Career(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Keen).Play();
}

void RoughCareer(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Rough).Play();
}

void IdleCareer(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Idle).Play();
}

GB_SCENARIO("career", Career);
GB_SCENARIO("career-idle", IdleCareer);
GB_SCENARIO("career-rough", RoughCareer);

}  // namespace

}  // namespace gb
