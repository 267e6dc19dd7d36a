#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "content/game_content.h"
#include "engine/date_time.h"
#include "engine/engine.h"
#include "screens/game_scene.h"

namespace game {

// The whole game without a window, on a data folder and a simulated clock: frames of a fixed time, the
// local wall clock (DateTime::Now) moving with them, and the application events of a phone. It owns the
// wall clock while it lives, so only one exists at a time. Long unattended runs (the soak test, the
// balance simulator) drive the game through it.
class HeadlessGame {
  public:
    struct Settings {
        std::filesystem::path dataFolder;
        float frameTime = 1.0f / 60.0f;
        std::uint32_t randomSeed = 1;
        // The wall clock starts a quarter second past this, so that no stamp a whole number of frames
        // later falls on midnight, which marks time already credited.
        engine::DateTime start =
            engine::DateTime::FromCivil(2024, 6, 1, 10, 0, 0, engine::DateTimeKind::Local);
    };

    HeadlessGame(const GameContent& content, Settings settings);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& GetEngine() { return *engine_; }
    const GameScene& GetScene() const { return *scene_; }
    Storage& GetStore() const { return *scene_->storage; }
    engine::DateTime Now() const;
    double SecondsPlayed() const { return wallSeconds_; }

    // One frame of the settings' frame time, or of the time given.
    void Step();
    void Step(float seconds);
    // The phone sends the game to the background, keeps it there that long, and brings it back.
    void GoAway(double seconds);
    // Quits as closing the window does (the record is saved), lets the time pass and starts the game again
    // from its save, as the player's next launch would.
    void Restart(double secondsAway);

  private:
    void Start();

    const GameContent& content_;
    Settings settings_;
    double wallSeconds_ = 0.25;  // since settings_.start
    std::unique_ptr<engine::Engine> engine_;
    std::optional<GameScene> scene_;
};

}  // namespace game
