#include "simulation/headless_game.h"

#include <cmath>

#include "boosters/global_timer.h"

namespace game {

HeadlessGame::HeadlessGame(const GameContent& content, Settings settings)
    : content_(content), settings_(std::move(settings)) {
    engine::DateTime::SetNowSource([this] { return Now(); });
    Start();
}

HeadlessGame::~HeadlessGame() {
    scene_.reset();  // the scene's services before the engine they post to
    engine_.reset();
    engine::DateTime::SetNowSource({});
}

engine::DateTime HeadlessGame::Now() const {
    const auto ticks =
        static_cast<std::int64_t>(std::llround(wallSeconds_ * engine::DateTime::kTicksPerSecond));
    return engine::DateTime(settings_.start.Ticks() + ticks, settings_.start.Kind());
}

void HeadlessGame::Start() {
    // The booster countdowns belong to the class, and a launch starts them afresh.
    GlobalTimer::ostalosVremeni = 0;
    GlobalTimer::ostalosVremeniMoneyBoost = 0;
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{.dataFolder = settings_.dataFolder, .randomSeed = settings_.randomSeed});
    scene_.emplace(BuildGameScene(*engine_, content_));
}

void HeadlessGame::Step() {
    engine_->Step(settings_.frameTime);
    wallSeconds_ += settings_.frameTime;
}

void HeadlessGame::Run(double seconds) {
    for (double done = 0; done < seconds; done += settings_.frameTime) {
        Step();
    }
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
