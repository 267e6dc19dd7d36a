/*
 * Checks a manager that shows one of nine scrollable panels at a time, names it in a header and
 * resizes the scroll area. The fixture builds the panels, wires them to the manager and runs one
 * frame so that it has started. Tests then call the manager directly and read the canvases, canvas
 * groups, header and rectangles without stepping again. Drawn and Only give the actual and
 * expected visibility of all nine panels as vectors, so a stray visible panel fails the comparison
 * too.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/rect_transform.h"
#include "market/market_item.h"
#include "ui/panel_manager.h"

namespace game {
namespace {

// Nine panels in a scroll view; even panels carry a canvas group, and only panel 5 is drawn at first.
struct PanelsTest : testing::Test {
    engine::Engine engine{engine::EngineSettings{.screenSize = {1000, 2000}}};
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& root = scene.CreateObject("root");
    engine::ScrollView& scroll = scene.CreateObject("scroll", &root).AddComponent<engine::ScrollView>();
    engine::SceneObject& area = scene.CreateObject("area", &root);
    engine::TextLabel& header = scene.CreateObject("header", &root).AddComponent<engine::TextLabel>();
    engine::SceneObject& market = scene.CreateObject("market", &root);
    engine::SceneObject& slider = scene.CreateObject("slider", &root);
    std::vector<engine::Canvas*> panels;
    PanelManager* manager = nullptr;

    void SetUp() override {
        root.AddComponent<engine::RectTransform>().sizeDelta = {1000, 1600};
        auto& areaRect = area.AddComponent<engine::RectTransform>();
        areaRect.anchorMin = {0, 0};  // stretched: its height follows the root's
        areaRect.anchorMax = {1, 1};
        // With stretched anchors the height is the root's 1600 minus 200, which gives the 1400
        // that the manager captures.
        areaRect.sizeDelta = {0, -200};
        for (int i = 0; i < 9; ++i) {
            engine::SceneObject& panel = scene.CreateObject("panel", &scroll.GetSceneObject());
            panel.AddComponent<engine::RectTransform>();
            auto& canvas = panel.AddComponent<engine::Canvas>();
            // Something other than the start panel is drawn, so the manager has to switch it off.
            canvas.SetEnabled(i == 5);
            if (i % 2 == 0) {
                panel.AddComponent<engine::CanvasGroup>();
            }
            panels.push_back(&canvas);
        }
        engine::SceneObject& holder = scene.CreateObject("panels");
        // Kept inactive while the fields are filled, so the manager wakes up with its references
        // in place.
        holder.SetActive(false);
        manager = &holder.AddComponent<PanelManager>();
        manager->scrollRect = &scroll;
        manager->scrollArea = &area;
        manager->slider = &slider;
        manager->areaHeader = &header;
        manager->marketPanel = &market;
        manager->contents = panels;
        holder.SetActive(true);
        engine.Step(0.1f);
    }
    std::vector<bool> Drawn() const {
        std::vector<bool> drawn;
        for (const engine::Canvas* panel : panels) {
            drawn.push_back(panel->IsEnabled());
        }
        return drawn;
    }
    // Valid for even indexes only; the odd panels have no group and would give a null pointer
    // here.
    engine::CanvasGroup& Group(int i) const { return *panels[i]->GetComponent<engine::CanvasGroup>(); }
    engine::RectTransform* RectOf(int i) const { return panels[i]->GetSceneObject().GetRectTransform(); }
    // A negative index stands for no panel drawn.
    static std::vector<bool> Only(int shown) {
        std::vector<bool> drawn(9, false);
        if (shown >= 0) {
            drawn[shown] = true;
        }
        return drawn;
    }
};

TEST_F(PanelsTest, StartsOnTheOreListUnderItsHeader) {
    EXPECT_EQ(Drawn(), Only(1));
    EXPECT_EQ(scroll.content, RectOf(1));
    EXPECT_EQ(header.text, "Ores");
}

TEST_F(PanelsTest, ShowsOnePanelAndGatesTheGroupsOfTheOthers) {
    manager->ShowPanel(4);
    EXPECT_EQ(Drawn(), Only(4));
    EXPECT_EQ(scroll.content, RectOf(4));
    EXPECT_TRUE(Group(4).interactable);
    EXPECT_TRUE(Group(4).blocksRaycasts);
    for (int i : {0, 2, 6, 8}) {
        EXPECT_FALSE(Group(i).interactable) << i;
        EXPECT_FALSE(Group(i).blocksRaycasts) << i;
    }
    EXPECT_EQ(header.text, "Parts");

    manager->ShowPanel(3);  // a panel without a group is switched by its drawing alone
    EXPECT_EQ(Drawn(), Only(3));
    EXPECT_EQ(scroll.content, RectOf(3));
    EXPECT_FALSE(Group(4).interactable);
}

TEST_F(PanelsTest, ShowingTheShownPanelLeavesItAsItWasAndRewritesTheHeader) {
    manager->ShowPanel(2);
    // Each of these changes probes one part of a repeated call. The group flag and the scroll
    // content must be left alone, while the stray panel 7 is hidden and the header is written
    // again.
    Group(2).interactable = false;  // changed by someone else meanwhile
    scroll.content = nullptr;
    panels[7]->SetEnabled(true);
    header.text = "something else";
    manager->ShowPanel(2);
    EXPECT_EQ(Drawn(), Only(2));
    EXPECT_EQ(scroll.content, nullptr);
    EXPECT_FALSE(Group(2).interactable);
    EXPECT_EQ(header.text, "Alloys");
}

TEST_F(PanelsTest, AnIndexWithoutAPanelHidesEveryPanelAndKeepsTheHeader) {
    for (int index : {-1, 9, 42}) {
        // Shows a real panel first, so each bad index starts from a drawn panel and the header
        // "Ores".
        manager->ShowPanel(1);
        manager->ShowPanel(index);
        EXPECT_EQ(Drawn(), Only(-1)) << index;
        EXPECT_EQ(header.text, "Ores") << index;
    }
}

TEST_F(PanelsTest, HeadersFollowThePanelIndex) {
    const char* expected[] = {"Resources", "Ores",        "Alloys",      "Select Item", "Parts",
                              "Products",  "Select Item", "Select Item", "Map"};
    for (int index = 0; index < 9; ++index) {
        manager->ShowTextHeaderByPanelIndex(index);
        EXPECT_EQ(header.text, expected[index]) << index;
    }
    // Asked for directly, an index out of range gives "Map", the same text as index 8. ShowPanel,
    // by contrast, leaves the header alone for such an index.
    for (int index : {-3, 9}) {
        manager->ShowTextHeaderByPanelIndex(index);
        EXPECT_EQ(header.text, "Map") << index;
    }
}

TEST_F(PanelsTest, ShrinksTheScrollAreaFromItsCapturedHeightAndRestoresIt) {
    auto& rect = *area.GetRectTransform();
    ASSERT_EQ(manager->scrollAreaHeight, 1400);
    manager->DecreaseScrollArea();
    // The second call must not shrink further: 1190 is 85% of the captured 1400, whereas 85% of
    // 1190 would be 1011.5.
    manager->DecreaseScrollArea();
    EXPECT_FLOAT_EQ(rect.GetSize().y, 1190);
    EXPECT_EQ(rect.anchorMax, (engine::Vec2{1, 1}));
    EXPECT_EQ(rect.GetSize().x, 1000);
    manager->SetOriginalSizeScrollArea();
    EXPECT_FLOAT_EQ(rect.GetSize().y, 1400);
    // The anchors are still stretched, so 1400 is stored as 1400 - 1600 = -200, the value from
    // SetUp.
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, -200);
}

TEST_F(PanelsTest, ShrinkingFitsTheMarketPanelToItsRowsWithOneRowToSpare) {
    using Constraint = engine::GridLayout::Constraint;
    struct Case {
        Constraint constraint;
        int count;
        int rows;
        float height;  // pitch 120 + 16 = 136, insets 20 + 30
    };
    // The rows go into panel 0 of the contents, not into the object wired as marketPanel.
    engine::SceneObject& marketPanel = panels[0]->GetSceneObject();
    auto& grid = marketPanel.AddComponent<engine::GridLayout>();
    grid.cellSize = {300, 120.9f};  // read as whole units
    grid.spacing = {10, 16};
    grid.paddingTop = 20;
    grid.paddingBottom = 30;
    // Rows times the pitch, plus the insets, minus the one gap that does not follow the last row.
    // In the second case four items in one column plus a spare row make 5 * 136 + 50 - 16 = 714.
    // In the last case a column count of 0 acts as one column, so two items give three rows, 442.
    for (const Case c : {Case{Constraint::Flexible, 0, 5, 3 * 136 + 50 - 16},
                         Case{Constraint::FixedColumnCount, 1, 4, 5 * 136 + 50 - 16},
                         Case{Constraint::FixedRowCount, 3, 7, 4 * 136 + 50 - 16},
                         Case{Constraint::FixedColumnCount, 0, 2, 3 * 136 + 50 - 16}}) {
        // Ends only because Destroy takes the child out of the panel at once.
        while (marketPanel.GetChildCount() > 0) {
            scene.Destroy(marketPanel.GetChild(0));
        }
        for (int row = 0; row < c.rows; ++row) {
            scene.CreateObject("row", &marketPanel).AddComponent<MarketItem>();
        }
        // An inactive item must not count; with it the second case would come to six rows instead
        // of five.
        scene.CreateObject("hidden row", &marketPanel)
            .AddComponent<MarketItem>()
            .GetSceneObject()
            .SetActive(false);
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        manager->DecreaseScrollArea();
        EXPECT_EQ(RectOf(0)->sizeDelta.y, c.height) << c.rows;
        EXPECT_EQ(RectOf(0)->sizeDelta.x, 100) << c.rows;
    }

    while (marketPanel.GetChildCount() > 0) {
        scene.Destroy(marketPanel.GetChild(0));
    }
    manager->DecreaseScrollArea();  // no rows: the panel keeps the height of the last case
    EXPECT_EQ(RectOf(0)->sizeDelta.y, 3 * 136 + 50 - 16);
    // Restoring the scroll area does not touch the fitted height of the market panel.
    manager->SetOriginalSizeScrollArea();
    EXPECT_EQ(RectOf(0)->sizeDelta.y, 3 * 136 + 50 - 16);
}

TEST_F(PanelsTest, ShowsAndHidesTheMarketPanelAndTheSlider) {
    // Both objects start active, so hiding comes first and each call has a change to make.
    manager->HideMarketPanel();
    manager->HideSlider();
    EXPECT_FALSE(market.IsActiveSelf());
    EXPECT_FALSE(slider.IsActiveSelf());
    manager->ShowMarketPanel();
    manager->ShowSlider();
    EXPECT_TRUE(market.IsActiveSelf());
    EXPECT_TRUE(slider.IsActiveSelf());
}

}  // namespace
}  // namespace game
