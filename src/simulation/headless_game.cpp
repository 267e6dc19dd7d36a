#include "simulation/headless_game.h"

#include <cmath>

#include "boosters/global_timer.h"

namespace game {
namespace {

// The booster countdowns belong to the class, and a launch starts them afresh; nothing after a headless
// game inherits them either.
void ResetBoosterCountdowns() {
    GlobalTimer::ostalosVremeni = 0;
    GlobalTimer::ostalosVremeniMoneyBoost = 0;
}

}  // namespace

HeadlessGame::HeadlessGame(const GameContent& content, Settings settings)
    : content_(content), settings_(std::move(settings)) {
    engine::DateTime::SetNowSource([this] { return Now(); });
    Start();
}

HeadlessGame::~HeadlessGame() {
    scene_.reset();  // the scene's services before the engine they post to
    engine_.reset();
    engine::DateTime::SetNowSource({});
    ResetBoosterCountdowns();
}

engine::DateTime HeadlessGame::Now() const {
    const auto ticks =
        static_cast<std::int64_t>(std::llround(wallSeconds_ * engine::DateTime::kTicksPerSecond));
    return engine::DateTime(settings_.start.Ticks() + ticks, settings_.start.Kind());
}

void HeadlessGame::Start() {
    ResetBoosterCountdowns();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{.dataFolder = settings_.dataFolder, .randomSeed = settings_.randomSeed});
    scene_.emplace(BuildGameScene(*engine_, content_));
}

void HeadlessGame::Step() {
    Step(settings_.frameTime);
}

void HeadlessGame::Step(float seconds) {
    engine_->Step(seconds);
    wallSeconds_ += seconds;
}

void HeadlessGame::GoAway(double seconds) {
    engine_->SendBackground();
    wallSeconds_ += seconds;
    engine_->SendForeground();
}

void HeadlessGame::Restart(double secondsAway) {
    engine_->SendQuit();
    scene_.reset();
    engine_.reset();
    wallSeconds_ += secondsAway;
    Start();
}

}  // namespace game
