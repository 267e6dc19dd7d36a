/*
 * Tests that lay out a line image between two others on a full-screen canvas. Each test adds an
 * ImageConnector, sets its image pointers, and runs one engine step before checking the line's
 * rectangle or the log.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "inventions/image_connector.h"
#include "screens/node_kit.h"

namespace game {
namespace {

using node_kit::Place;

struct Connector : testing::Test {
    // Declaration order matters: the scene comes from the engine, and the canvas is created in
    // that scene.
    engine::Engine engine{engine::EngineSettings{.screenSize = {1000, 2000}}};
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& canvas = node_kit::Node(scene, nullptr, "canvas", Place::Fill());

    engine::Image& ImageAt(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
        return node_kit::Node(scene, &canvas, name, Place::At(at, size)).AddComponent<engine::Image>();
    }
};

TEST_F(Connector, StretchesTheLineBetweenTheCentresOfItsImages) {
    ImageConnector& connector = scene.CreateObject("connector").AddComponent<ImageConnector>();
    connector.imageA = &ImageAt("a", {0, 0}, {80, 80});
    connector.imageB = &ImageAt("b", {30, 40}, {20, 60});
    // Placed and sized unlike the expected result, so an untouched line fails the checks.
    connector.connectionLine = &ImageAt("line", {-300, 7}, {1, 1});
    engine.Step(0.02f);

    engine::SceneObject& line = connector.connectionLine->GetSceneObject();
    // The test never sets parentRect; the connector has filled it in by itself.
    EXPECT_EQ(connector.parentRect, canvas.GetRectTransform());
    // Centres (0, 0) and (30, 40) give the midpoint (15, 20), the angle atan2(40, 30) = 53.13
    // degrees and the length sqrt(900 + 1600) = 50.
    EXPECT_NEAR(line.GetLocalPosition().x, 15, 1e-4);
    EXPECT_NEAR(line.GetLocalPosition().y, 20, 1e-4);
    EXPECT_NEAR(line.GetLocalEulerAngles().z, 53.1301f, 1e-3);
    EXPECT_NEAR(line.GetRectTransform()->sizeDelta.x, 50, 1e-4);
    EXPECT_EQ(line.GetRectTransform()->sizeDelta.y, 10);
    EXPECT_EQ(connector.connectionLine->type, engine::Image::Type::Sliced);

    // Takes effect at once, with no further step.
    connector.SetLineThickness(4);
    EXPECT_EQ(line.GetRectTransform()->sizeDelta.y, 4);
}

TEST_F(Connector, AMissingReferenceIsReportedAndNothingIsLaidOut) {
    ImageConnector& connector = scene.CreateObject("connector").AddComponent<ImageConnector>();
    connector.imageA = &ImageAt("a", {0, 0}, {80, 80});
    // imageB stays unset.
    connector.connectionLine = &ImageAt("line", {-300, 7}, {1, 1});
    // Emptied first, so the warning found below comes from this step.
    engine::Log::Clear();
    engine.Step(0.02f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Не все ссылки назначены!"));
    EXPECT_EQ(connector.connectionLine->GetSceneObject().GetRectTransform()->sizeDelta, (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace game
