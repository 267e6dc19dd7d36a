// The invention map opens on what the player can buy, each node there whole and readable, no control
// over any, and no empty band around the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "inventions/invention_map.h"
#include "inventions/invention_service.h"
#include "support/game_scene_fixture.h"

namespace game {
namespace {

struct Box {
    engine::Vec2 lo{1e9f, 1e9f};
    engine::Vec2 hi{-1e9f, -1e9f};

    void Add(const engine::SceneObject& object) {
        const auto corners = object.GetRectTransform()->GetWorldCorners();
        lo = {std::min(lo.x, corners[0].x), std::min(lo.y, corners[0].y)};
        hi = {std::max(hi.x, corners[2].x), std::max(hi.y, corners[2].y)};
    }
    bool Inside(const Box& outer) const {
        constexpr float kSlack = 0.5f;
        return lo.x >= outer.lo.x - kSlack && lo.y >= outer.lo.y - kSlack && hi.x <= outer.hi.x + kSlack &&
               hi.y <= outer.hi.y + kSlack;
    }
    bool Meets(const Box& other) const {
        return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
    }
};

Box BoxOf(const engine::SceneObject& object) {
    Box box;
    box.Add(object);
    return box;
}

class MapOpeningTest : public GameSceneTest {
  protected:
    // A node as the player reads it: its circle, its name and its price.
    static Box Readable(const engine::Button& buy) {
        const engine::SceneObject& body = buy.GetSceneObject();
        Box box = BoxOf(body);
        box.Add(*body.FindChild("Name"));
        box.Add(*body.FindChild("Price"));
        return box;
    }
};

TEST_F(MapOpeningTest, OpensOnWhatThePlayerCanBuyWithEveryNodeInSightWholeAndNoControlOverIt) {
    const struct Case {
        const char* name;
        std::vector<EntityType> open;
        EntityType inSight;  // the cheapest node ready to buy
    } cases[] = {
        {"the first technology", {EntityType::Iron, EntityType::Carbon}, EntityType::Steel},
        {"after Steel",
         {EntityType::Iron, EntityType::Carbon, EntityType::Steel},
         EntityType::FirstLawThermodynamics},
        {"after the Cutter",
         {EntityType::Iron, EntityType::Carbon, EntityType::Steel, EntityType::FirstLawThermodynamics,
          EntityType::SteamEngine, EntityType::Metrology, EntityType::Cutter},
         EntityType::ArchimedeLaw},
        {"after the Machine",
         {EntityType::Iron, EntityType::Carbon, EntityType::Steel, EntityType::FirstLawThermodynamics,
          EntityType::SteamEngine, EntityType::Metrology, EntityType::Cutter, EntityType::ArchimedeLaw,
          EntityType::Gear, EntityType::StanokI},
         EntityType::Paddle},
    };
    // The design screen and the tall phones; a 3:4 screen holds two tiers and a part of a third, where
    // a node can be cut.
    for (const engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}, engine::Vec2{1080, 2520}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(static_cast<int>(screen.y)));
            for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
                std::filesystem::remove_all(file.path());  // a new game on every screen
            }
            Start(screen);
            FinishTutorial();
            for (EntityType type : c.open) {
                Entity(type).SetOpen();
            }
            Run(3);
            ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
            Run(0.5f);
            const engine::SceneObject& map = game_.map.map->GetSceneObject();
            const Box view = BoxOf(*map.GetParent());
            EXPECT_TRUE(view.Inside(BoxOf(map))) << "an empty band shows beside the map";
            for (const engine::Button* zoom : {game_.map.zoomIn, game_.map.zoomOut}) {
                EXPECT_FALSE(BoxOf(zoom->GetSceneObject()).Meets(view)) << zoom->GetSceneObject().GetName();
            }
            const BaseEntity* candidate = InventionMap::Instance().GetCandidateToFirstOpen();
            ASSERT_NE(candidate, nullptr);
            EXPECT_EQ(candidate->GetEntityType(), c.inSight);
            EXPECT_TRUE(Readable(*game_.map.nodes.at(c.inSight)).Inside(view)) << EntityTypeName(c.inSight);
            // Whatever a player can see of the map, bought or ready, is there whole.
            for (const auto& [type, buy] : game_.map.nodes) {
                const auto* node = buy->GetSceneObject().GetParent()->GetComponent<InventionService>();
                if (!node->IsReady() && !Entity(type).IsOpen()) {
                    continue;
                }
                const Box readable = Readable(*buy);
                if (readable.Meets(view)) {
                    EXPECT_TRUE(readable.Inside(view))
                        << EntityTypeName(type) << " is cut at the view's edge";
                }
            }
            Quit();
        }
}

}  // namespace
}  // namespace game
