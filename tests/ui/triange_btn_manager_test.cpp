/*
 * Checks which pictures and captions of three tabs are active after a triangle or a glow is shown.
 * SetUp fills the manager's three parallel lists, where index i in each belongs to tab i. The
 * tests then call the manager and compare each list's active flags, read by Shown, with an
 * expected row.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "ui/triange_btn_manager.h"

namespace game {
namespace {

struct TabsTest : testing::Test {
    engine::Engine engine;
    // Made from the engine above, so the engine has to stay declared first: members are
    // initialised in the order of their declaration.
    TriangeBtnManager& tabs = engine.GetScene().CreateObject("tabs").AddComponent<TriangeBtnManager>();

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& tab = engine.GetScene().CreateObject("tab", &tabs.GetSceneObject());
            tabs.triangles.push_back(
                &engine.GetScene().CreateObject("triangle", &tab).AddComponent<engine::Image>());
            tabs.glowBackgrounds.push_back(
                &engine.GetScene().CreateObject("glow", &tab).AddComponent<engine::Image>());
            tabs.triangleText.push_back(
                &engine.GetScene().CreateObject("caption", &tab).AddComponent<engine::TextLabel>());
        }
    }
    template <class T>
    std::vector<bool> Shown(const std::vector<T*>& graphics) const {
        std::vector<bool> shown;
        for (T* graphic : graphics) {
            shown.push_back(graphic->GetSceneObject().IsActiveSelf());
        }
        return shown;
    }
};

TEST_F(TabsTest, ATriangleHidesItsCaptionAndAGlowShowsEveryCaption) {
    tabs.ShowTriangle(2);
    EXPECT_EQ(Shown(tabs.triangles), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(tabs.triangleText), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Shown(tabs.glowBackgrounds), (std::vector<bool>{false, false, false}));

    // Follows ShowTriangle(2) with no reset between, so the glow also has to hide that triangle
    // and bring its caption back.
    tabs.ShowGlowBackground(0);
    EXPECT_EQ(Shown(tabs.glowBackgrounds), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(tabs.triangles), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(tabs.triangleText), (std::vector<bool>{true, true, true}));
}

TEST_F(TabsTest, FewerCaptionsThanTrianglesAreTolerated) {
    // Leaves two captions for three triangles, so index 2 has a triangle to show but no caption to
    // hide.
    tabs.triangleText.pop_back();
    tabs.ShowTriangle(2);
    EXPECT_EQ(Shown(tabs.triangles), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(tabs.triangleText), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace game
