#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/zoom_view.h"
#include "inventions/invention_map.h"
#include "inventions/map_controller.h"
#include "screens/node_kit.h"

namespace game {
namespace {

// A 3000 x 2000 map in a 1000 x 1000 viewing area that is also its zoom view.
struct MapControl : testing::Test {
    engine::Engine engine{engine::EngineSettings{.screenSize = {1000, 1000}}};
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& area = node_kit::Node(scene, nullptr, "area", node_kit::Place::Fill());
    engine::SceneObject& mapObject =
        node_kit::Node(scene, &area, "map", node_kit::Place::At({}, {3000, 2000}));
    engine::RectTransform& areaRect = *area.GetRectTransform();
    engine::RectTransform& mapRect = *mapObject.GetRectTransform();
    engine::ZoomView& view = area.AddComponent<engine::ZoomView>();
    MapController* controller = nullptr;

    void SetUp() override {
        view.content = &mapRect;
        view.minScale = 0.1f;
        controller = &mapObject.AddComponent<MapController>();
        controller->canvasRect = &areaRect;
        controller->imageRect = &mapRect;
        controller->image = &mapObject.AddComponent<engine::Image>();
        controller->zoom = &area;
    }
    void Place(float scale, engine::Vec2 at) {
        mapObject.SetLocalScale({scale, scale, 1});
        mapObject.SetLocalPosition({at.x, at.y, 0});
    }
    static engine::PointerEvent At(engine::Vec2 position) {
        engine::PointerEvent event;
        event.position = position;
        return event;
    }
    float Scale() const { return mapObject.GetLocalScale().x; }
    engine::Vec2 At() const { return mapObject.GetLocalPosition().xy(); }
    engine::SceneObject& AddNode(EntityType type, engine::Vec2 at) {
        engine::SceneObject& node = scene.CreateObject(EntityTypeName(type), &mapObject);
        node.AddComponent<Id>().SetEntityType(type);
        node.SetLocalPosition({at.x, at.y, 0});
        return node;
    }
};

TEST_F(MapControl, APanKeepsTheMapOverItsArea) {
    engine.Step(0.02f);
    Place(0.5f, {0, 0});
    // Delivered through the pointer router: a drag on the map reaches the map, not the zoom view.
    engine::PointerRouter& router = engine.GetPointerRouter();
    router.Down(0, {500, 500});
    router.Move(0, {520, 510});  // the drag begins here
    router.Move(0, {540, 520});
    EXPECT_EQ(At(), (engine::Vec2{20, 0}));  // 1000 high at scale 0.5: no room up or down
    router.Move(0, {1500, 510});
    EXPECT_EQ(At().x, 250);
    router.Move(0, {-900, 510});
    EXPECT_EQ(At().x, -250);
    router.Up(0, {-900, 510});
}

TEST_F(MapControl, ScalingClosesEdgeGapsOrRefuses) {
    engine.Step(0.02f);
    struct Case {
        float scale;
        engine::Vec2 at;
        float delta;
        float expectedScale;
        engine::Vec2 expectedAt;
    };
    const Case cases[] = {
        {1.0f, {0, 0}, 0.05f, 1.0f, {0, 0}},            // never past natural size
        {0.95f, {0, 0}, 0.05f, 1.0f, {0, 0}},           // reaches it exactly
        {0.8f, {100, 50}, 0.05f, 0.85f, {105, 52.5f}},  // position times 1 + delta
        {0.35f, {0, 0}, -0.05f, 0.35f, {0, 0}},         // would be narrower than the area
        {0.6f, {350, 0}, -0.05f, 0.55f, {325, 0}},      // left gap closed by moving left
        {0.6f, {-350, 0}, -0.05f, 0.55f, {-325, 0}},    // right gap
        {0.6f, {0, -60}, -0.05f, 0.55f, {0, -50}},      // top gap closed by moving up
        {0.6f, {0, 60}, -0.05f, 0.55f, {0, 50}},        // bottom gap
        // Closing the left gap of a map 900 wide would open a right one: nothing changes.
        {0.35f, {100, 300}, -0.05f, 0.35f, {100, 300}},
        // The left gap closes; closing the top gap of a map 800 high would open a bottom one, so the
        // scale stays and the move to the left is kept.
        {0.45f, {200, -200}, -0.05f, 0.45f, {100, -200}},
        // Left and top gaps both close, the second from where the first left the map.
        {0.6f, {350, -60}, -0.05f, 0.55f, {325, -50}},
    };
    for (const Case& c : cases) {
        Place(c.scale, c.at);
        controller->ScaleImage(c.delta);
        EXPECT_FLOAT_EQ(Scale(), c.expectedScale) << c.scale << " " << c.at.x << "," << c.at.y;
        EXPECT_NEAR(At().x, c.expectedAt.x, 1e-3) << c.scale << " " << c.at.x;
        EXPECT_NEAR(At().y, c.expectedAt.y, 1e-3) << c.scale << " " << c.at.y;
    }
    Place(0.8f, {100, 50});
    controller->UpScale();
    EXPECT_FLOAT_EQ(Scale(), 0.85f);
    controller->DownScale();
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
}

TEST_F(MapControl, TwoFingersPinchOnceAPairHasBeenPressed) {
    engine::Input& input = engine.GetInput();
    const engine::PointerEvent event{};
    engine.Step(0.02f);
    Place(0.5f, {0, 0});
    input.Press(0, {400, 500});
    input.Press(1, {600, 500});
    controller->OnPointerDown(event);
    EXPECT_TRUE(controller->isZooming);
    engine.Step(0.02f);

    controller->OnDrag(event);  // neither finger has moved
    EXPECT_EQ(Scale(), 0.5f);
    input.Move(0, {350, 500});
    input.Move(1, {650, 500});  // 100 further apart
    controller->OnDrag(event);
    EXPECT_NEAR(Scale(), 0.6f, 1e-5);
    EXPECT_EQ(controller->initialTouch1, (engine::Vec2{350, 500}));
}

TEST_F(MapControl, ADragPansUntilTwoFingersHaveBeenPressed) {
    engine::Input& input = engine.GetInput();
    engine.Step(0.02f);
    Place(0.5f, {0, 0});
    input.Press(0, {400, 500});
    input.Press(1, {600, 500});
    engine.Step(0.02f);
    input.Move(0, {450, 500});
    controller->OnBeginDrag(At({400, 500}));
    controller->OnDrag(At({450, 500}));
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_EQ(At(), (engine::Vec2{50, 0}));
}

// Fingers as the window reports them: to the touch input and to the pointer router, a frame apart.
struct Fingers {
    engine::Engine& engine;
    void Down(int finger, engine::Vec2 at) {
        engine.GetInput().Press(finger, at);
        engine.GetPointerRouter().Down(finger, at);
        engine.Step(0.02f);
    }
    void Move(int finger, engine::Vec2 to) {
        engine.GetInput().Move(finger, to);
        engine.GetPointerRouter().Move(finger, to);
    }
    void Up(int finger, engine::Vec2 at) {
        engine.GetInput().Release(finger, at);
        engine.GetPointerRouter().Up(finger, at);
        engine.Step(0.02f);
    }
};

TEST_F(MapControl, AFingerLeftOnTheMapAfterAPinchPansFromWhereItIs) {
    engine.Step(0.02f);
    for (const int lifted : {1, 0}) {
        Place(0.8f, {0, 0});  // 2400 x 1600: room to pan 700 either way and 300 up or down
        Fingers fingers{engine};
        engine::Vec2 at[2] = {{300, 500}, {700, 500}};
        fingers.Down(0, at[0]);
        fingers.Down(1, at[1]);
        for (int step = 0; step < 5; ++step) {  // spread apart
            at[0].x -= 15;
            at[1].x += 15;
            fingers.Move(0, at[0]);
            fingers.Move(1, at[1]);
            engine.Step(0.02f);
        }
        fingers.Up(lifted, at[lifted]);
        const int left = 1 - lifted;
        const engine::Vec2 before = At();
        for (int step = 0; step < 4; ++step) {
            at[left] = at[left] + engine::Vec2{10, 5};
            fingers.Move(left, at[left]);
            engine.Step(0.02f);
        }
        EXPECT_NEAR(At().x - before.x, 40, 1e-3) << "finger " << lifted << " lifted";
        EXPECT_NEAR(At().y - before.y, 20, 1e-3) << "finger " << lifted << " lifted";
        fingers.Up(left, at[left]);
    }
}

TEST_F(MapControl, TheViewOpensOnTheCandidateOrElseOnSteel) {
    AddNode(EntityType::Wheel, {-700, 300});
    AddNode(EntityType::Steel, {300, -200});
    engine.Step(0.02f);
    EXPECT_EQ(view.GetStartPosition(), (engine::Vec3{-300, 200, 0}));
    EXPECT_EQ(mapObject.GetLocalPosition(), (engine::Vec3{-300, 200, 0}));

    engine::SceneObject& wheel = scene.CreateObject("wheel entity");
    auto& entity = wheel.AddComponent<Invention>();
    entity.entityType = EntityType::Wheel;
    InventionMap::Instance().candidateToFirstOpen = &entity;
    controller->CenterStart();
    EXPECT_EQ(view.GetStartPosition(), (engine::Vec3{700, -300, 0}));
}

}  // namespace
}  // namespace game
