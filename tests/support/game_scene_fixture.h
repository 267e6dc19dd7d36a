#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boosters/global_timer.h"
#include "content/game_content.h"
#include "engine/widgets/pointer_router.h"
#include "screens/game_scene.h"
#include "support/finger.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {

// A game on its own data folder, driven by taps on the screen as a player's finger would.
class GameSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ShippedLoad().IsUsable());
        GlobalTimer::ostalosVremeni = 0;
        GlobalTimer::ostalosVremeniMoneyBoost = 0;
    }

    // On the 1080 × 1920 screen, or on another the backends' design area gives.
    void Start(engine::Vec2 screen = {1080, 1920}, engine::SafeInsets insets = {}) {
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineSettings{.dataFolder = folder_.Path(), .screenSize = screen, .safeInsets = insets});
        game_ = BuildGameScene(*engine_, ShippedContent());
    }
    void Quit() {
        engine_->SendQuit();
        engine_.reset();
    }
    void Run(float seconds) { engine_->RunFor(seconds, 0.05f); }

    // A frame later, as a finger would come, presses and releases at the centre of the button's rectangle,
    // then runs the frame that answers it (a lifted tip comes up there); fails when something else is on top.
    ::testing::AssertionResult Tap(engine::Button* button) {
        if (button == nullptr) {
            return ::testing::AssertionFailure() << "no such button";
        }
        engine_->Step(0.05f);  // what was just shown is laid out
        const auto corners = button->GetSceneObject().GetRectTransform()->GetWorldCorners();
        const engine::Vec2 centre = (corners[0].xy() + corners[2].xy()) * 0.5f;
        engine::PointerRouter& router = engine_->GetPointerRouter();
        const engine::SceneObject* hit = router.HitTest(centre);
        if (hit == nullptr || !hit->IsDescendantOf(button->GetSceneObject())) {
            return ::testing::AssertionFailure() << button->GetSceneObject().GetName() << " is covered by "
                                                 << (hit != nullptr ? hit->GetName() : "nothing");
        }
        router.Down(0, centre);
        router.Up(0, centre);
        engine_->Step(0.05f);
        return ::testing::AssertionSuccess();
    }

    void Drag(engine::Vec2 from, engine::Vec2 by) { testing_support::DragFinger(*engine_, from, by, 0.05f); }
    // Drags the map until the node stands in the middle of its view, as a player looking for it would.
    void DragToNode(EntityType type) {
        const auto centre = [](const engine::SceneObject& object) {
            const auto corners = object.GetRectTransform()->GetWorldCorners();
            return (corners[0].xy() + corners[2].xy()) * 0.5f;
        };
        const engine::SceneObject& view = *game_.map.map->GetSceneObject().GetParent();
        const engine::SceneObject& node = game_.map.nodes.at(type)->GetSceneObject();
        for (int drag = 0; drag < 4; ++drag) {
            Drag(centre(view), centre(view) - centre(node));
        }
    }
    // Whether a tap at the middle of the button would reach it.
    bool Reachable(const engine::Button& button) const {
        const auto corners = button.GetSceneObject().GetRectTransform()->GetWorldCorners();
        const engine::SceneObject* hit =
            engine_->GetPointerRouter().HitTest((corners[0].xy() + corners[2].xy()) * 0.5f);
        return hit != nullptr && hit->IsDescendantOf(button.GetSceneObject());
    }

    Storage& Store() const { return *game_.storage; }
    BaseEntity& Entity(EntityType type) const { return *Store().GetEntity(type); }
    bool FaderShows() const { return game_.tutorial.fader->IsActiveSelf(); }
    const std::string& Tip() const { return game_.tutorial.tip->text; }
    const std::string& Header() const { return game_.topBar.header->text; }
    // The newest line of the message monitor.
    std::string MonitorLine() const {
        const std::string& text = game_.monitor->text->text;
        const std::size_t newline = text.rfind('\n');
        return newline == std::string::npos ? text : text.substr(newline + 1);
    }

    void FinishTutorial() {
        UserData& record = Store().GetUserData();
        record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished =
            record.learnStage3Finished = record.learnStage4Finished = record.learnStage5Finished = true;
    }
    // A player past the tutorial, with Steel and its ores open and enough of them for a batch.
    void SkipToSteel() {
        FinishTutorial();
        for (EntityType type : {EntityType::Iron, EntityType::Carbon, EntityType::Steel}) {
            Entity(type).SetOpen();
            Entity(type).SetCurrentCount(100);
        }
    }
    // A started game past the tutorial with the ores before Steel open, its map shown and the tab's own
    // click faded.
    ::testing::AssertionResult StartOnTheMap() {
        Start();
        FinishTutorial();
        for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
            Entity(ore).SetOpen();
        }
        Run(3);
        ::testing::AssertionResult tapped = Tap(game_.tabs.buttons[kMapTab]);
        Run(1);
        return tapped;
    }
    const engine::SceneObject& FirstFurnace() const { return *game_.sections[0].manager->factoryList[0]; }

    testing_support::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
    GameScene game_;
};

}  // namespace game
