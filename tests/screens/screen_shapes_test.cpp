/*
 * Lays the game out on phone and tablet shapes and checks, by measured boxes and by taps, that the
 * bars meet, keep to the safe area and can be reached. A shape in screen pixels goes through
 * engine::Viewport::Follow, which gives the design size, scale and offset; the scene is built at
 * that design size, and its boxes are measured in design units. Shapes too wide or too tall are
 * checked on the viewport alone, with no scene. The last test resizes a running game while its
 * scroll area is shrunk.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/draw/viewport.h"
#include "screens/screen_fit.h"
#include "screens/theme.h"
#include "support/game_scene_fixture.h"

namespace game {
namespace {

// An upright rectangle with y growing upwards: lo is the bottom left corner, hi the top right.
struct Box {
    engine::Vec2 lo;
    engine::Vec2 hi;
};

// Corners 0 and 2 are opposite ones, enough for a rectangle that isn't turned. The object must
// have a rect transform, which is why ExpectContentsInside looks for one first.
Box BoxOf(const engine::SceneObject& object) {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    return {corners[0].xy(), corners[2].xy()};
}

bool Inside(const Box& inner, const Box& outer) {
    // Lets rounding in the layout pass: an edge 0.3 outside still counts as inside, one 0.6
    // outside does not.
    constexpr float kSlack = 0.5f;
    return inner.lo.x >= outer.lo.x - kSlack && inner.lo.y >= outer.lo.y - kSlack &&
           inner.hi.x <= outer.hi.x + kSlack && inner.hi.y <= outer.hi.y + kSlack;
}

std::string Describe(const Box& box) {
    return "(" + std::to_string(box.lo.x) + ", " + std::to_string(box.lo.y) + ")-(" +
           std::to_string(box.hi.x) + ", " + std::to_string(box.hi.y) + ")";
}

// Every shown piece of a bar, its texts' boxes too, lies within the bar.
void ExpectContentsInside(const engine::SceneObject& bar) {
    const Box outer = BoxOf(bar);
    for (std::size_t i = 0; i < bar.GetChildCount(); ++i) {
        const engine::SceneObject& child = bar.GetChild(i);
        if (child.IsActiveInHierarchy() && child.GetRectTransform() != nullptr) {
            EXPECT_TRUE(Inside(BoxOf(child), outer)) << child.GetName() << " " << Describe(BoxOf(child))
                                                     << " leaves " << bar.GetName() << " " << Describe(outer);
            // The child is now the outer box, so each piece is held against its direct parent and
            // the slack starts afresh at every level. A hidden child, or one without a rect
            // transform, is skipped with all that is below it.
            ExpectContentsInside(child);
        }
    }
}

struct Shape {
    const char* name;
    engine::Vec2 pixels;  // the screen, in CSS pixels or a window's
    float safeTop = 0;    // the same pixels
    float safeBottom = 0;
};

// GoogleTest builds the test's name from this text, so a shape's name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

class ScreenShapes : public GameSceneTest, public testing::WithParamInterface<Shape> {
  protected:
    void StartOn(const Shape& shape) {
        viewport_ = engine::Viewport::Follow(theme::kScreenWidth, shape.pixels);
        // The insets come in screen pixels and the scene wants design units. At 390 pixels for
        // 1080 units the scale is about 0.361, so a top inset of 47 becomes about 130 units and a
        // bottom one of 34 about 94.
        Start(viewport_.design, {shape.safeTop / viewport_.scale, shape.safeBottom / viewport_.scale});
        FinishTutorial();
        Run(3);  // past the splash
    }
    // Finds a bar through a part that sits directly in it; a part nested deeper would give some
    // inner object instead.
    const engine::SceneObject& Bar(engine::Component& part) const {
        return *part.GetSceneObject().GetParent();
    }

    engine::Viewport viewport_;
};

TEST_P(ScreenShapes, FillTheScreenWithEveryBarInsideItsSafeRoomAndEveryButtonWithinReach) {
    const Shape& shape = GetParam();
    StartOn(shape);
    // No band: the design area is the screen's shape, at the design width.
    EXPECT_NEAR(viewport_.offset.x, 0, 0.01f);
    EXPECT_NEAR(viewport_.offset.y, 0, 0.01f);
    EXPECT_FLOAT_EQ(viewport_.design.x, 1080);
    EXPECT_NEAR(viewport_.design.y * viewport_.scale, shape.pixels.y, 0.01f);

    const engine::SafeInsets insets = engine_->GetSafeInsets();
    // As y grows upwards, the bottom inset raises the lower edge and the top inset lowers the
    // upper one.
    const Box safe{{0, insets.bottom}, {viewport_.design.x, viewport_.design.y - insets.top}};
    const engine::SceneObject& topBar = Bar(*game_.topBar.money);
    const engine::SceneObject& header = Bar(*game_.topBar.header);
    const engine::SceneObject& tabs = game_.tabs.markers->GetSceneObject();
    const engine::SceneObject& monitor = game_.monitor->GetSceneObject();
    const engine::SceneObject& scroll = *game_.panels->scrollArea;
    // From the top: the bar at the safe area's edge, the header, the scroll area, the monitor, the tabs
    // at the bottom edge; each meeting the next.
    EXPECT_NEAR(BoxOf(topBar).hi.y, safe.hi.y, 0.5f);
    EXPECT_NEAR(BoxOf(header).hi.y, BoxOf(topBar).lo.y, 0.5f);
    EXPECT_NEAR(BoxOf(scroll).hi.y, BoxOf(header).lo.y, 0.5f);
    EXPECT_NEAR(BoxOf(scroll).lo.y, BoxOf(monitor).hi.y, 0.5f);
    EXPECT_NEAR(BoxOf(monitor).lo.y, BoxOf(tabs).hi.y, 0.5f);
    EXPECT_NEAR(BoxOf(tabs).lo.y, safe.lo.y, 0.5f);
    // Only a lower bound, since on a taller screen the monitor takes a share of the extra room.
    EXPECT_GE(BoxOf(monitor).hi.y - BoxOf(monitor).lo.y, theme::kMonitorHeight - 0.5f);
    for (const engine::SceneObject* bar : {&topBar, &header, &tabs, &monitor}) {
        EXPECT_TRUE(Inside(BoxOf(*bar), safe)) << bar->GetName() << " " << Describe(BoxOf(*bar));
        ExpectContentsInside(*bar);
    }

    // The market, its kinds and its sell slider, by taps.
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    EXPECT_EQ(Header(), "Resources");
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    for (engine::Button* kind : game_.market.kinds) {
        EXPECT_TRUE(Reachable(*kind)) << kind->GetSceneObject().GetName();
        EXPECT_TRUE(Inside(BoxOf(kind->GetSceneObject()), safe)) << kind->GetSceneObject().GetName();
    }
    EXPECT_TRUE(Reachable(*game_.sellStrip.sell));
    EXPECT_GE(BoxOf(game_.sellStrip.sell->GetSceneObject()).lo.y, BoxOf(monitor).hi.y);
    // Choosing a row brings up the sell strip and shrinks the visible area to 85%, while
    // scrollAreaHeight keeps the whole height: 1000 units would show 850.
    EXPECT_NEAR(BoxOf(scroll).hi.y - BoxOf(scroll).lo.y, game_.panels->scrollAreaHeight * 0.85f, 0.5f);

    // The map fills its taller or shorter view, and every tab and the top bar's buttons take taps.
    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));
    EXPECT_EQ(Header(), "Ores");
    EXPECT_TRUE(Reachable(*game_.ores.rows.at(EntityType::Copper).upgrade));
    for (engine::Button* button :
         {game_.topBar.timeBooster, game_.topBar.moneyBooster, game_.topBar.settings}) {
        EXPECT_TRUE(Reachable(*button)) << button->GetSceneObject().GetName();
    }
    ASSERT_TRUE(Tap(game_.topBar.settings));
    for (engine::Button* button :
         {game_.soundSettings.music, game_.soundSettings.sound, game_.soundSettings.exportSave,
          game_.soundSettings.importSave, game_.soundSettings.close}) {
        EXPECT_TRUE(Reachable(*button)) << button->GetSceneObject().GetName();
        EXPECT_TRUE(Inside(BoxOf(button->GetSceneObject()), safe)) << button->GetSceneObject().GetName();
    }
}

// The shapes run from 3:4 to 9:21, both ends included, which at a width of 1080 means design
// heights from 1440 to 2520. Beyond either end bands appear, as the Band cases below show.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         testing::Values(Shape{"Phone360x640", {360, 640}}, Shape{"Phone390x844", {390, 844}},
                                         Shape{"Phone412x915", {412, 915}}, Shape{"Phone9x21", {1080, 2520}},
                                         Shape{"NotchedPhone390x844", {390, 844}, 47, 34},
                                         Shape{"Tablet820x1180", {820, 1180}},
                                         Shape{"Tablet3x4", {768, 1024}}),
                         testing::PrintToStringParamName());

struct Band {
    const char* name;
    engine::Vec2 pixels;
    engine::Vec2 design;
    // True when the screen is too wide for the design, false when it is too tall.
    bool bandsAtTheSides;
};

void PrintTo(const Band& band, std::ostream* os) {
    *os << band.name;
}

class ScreensOutsideTheRange : public testing::TestWithParam<Band> {};

TEST_P(ScreensOutsideTheRange, SeeTheNearestShapeWithBands) {
    const Band& band = GetParam();
    // On 844x390 the 1440 units of height fit 390 pixels at a scale of about 0.27, so the 1080
    // units of width take 292.5 pixels and the rest is left to the sides. On 360x1000 the scale is
    // a third, and 2520 units fill 840 of the 1000 pixels.
    const engine::Viewport viewport = engine::Viewport::Follow(1080, band.pixels);
    EXPECT_NEAR(viewport.design.x, band.design.x, 0.01f);
    EXPECT_NEAR(viewport.design.y, band.design.y, 0.01f);
    // Together the two checks ask for bands along exactly one axis.
    EXPECT_EQ(viewport.offset.x > 0, band.bandsAtTheSides);
    EXPECT_EQ(viewport.offset.y > 0, !band.bandsAtTheSides);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensOutsideTheRange,
                         testing::Values(Band{"PhoneOnItsSide", {844, 390}, {1080, 1440}, true},
                                         Band{"DesktopWindow", {1600, 900}, {1080, 1440}, true},
                                         Band{"TallerThan9x21", {360, 1000}, {1080, 2520}, false}),
                         testing::PrintToStringParamName());

TEST_F(GameSceneTest, AResizedWindowLaysTheScreenOutAgainAndAShrunkScrollAreaStaysShrunk) {
    Start();
    FinishTutorial();
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    // Shrinks the scroll area before the resize, so the new layout has to keep the 85% and not
    // fall back to the whole height.
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));

    engine_->SetScreenSize({1080, 2400});
    // The boxes are measured only after some frames have run at the new size.
    Run(0.1f);
    const Box scroll = BoxOf(*game_.panels->scrollArea);
    const Box monitor = BoxOf(game_.monitor->GetSceneObject());
    // The whole height is what 2400 leaves once the room above the scroll area, the tabs and the
    // monitor as measured are taken off.
    EXPECT_NEAR(game_.panels->scrollAreaHeight,
                2400 - theme::kScrollTop - theme::kTabsHeight - (monitor.hi.y - monitor.lo.y), 0.5f);
    EXPECT_NEAR(scroll.hi.y - scroll.lo.y, game_.panels->scrollAreaHeight * 0.85f, 0.5f);
    // The top edge stays at its place, so the shrinking is all at the bottom, where the sell strip
    // needs the room.
    EXPECT_NEAR(scroll.hi.y, 2400 - theme::kScrollTop, 0.5f);
    EXPECT_GT(monitor.hi.y - monitor.lo.y, theme::kMonitorHeight) << "the monitor takes a share of the room";
    EXPECT_TRUE(Reachable(*game_.sellStrip.sell));

    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));  // the ores give the area back its whole height
    // The monitor's box from before the tap still serves, as changing tabs is expected to move
    // only the scroll area's lower edge, back down to the monitor's top.
    EXPECT_NEAR(BoxOf(*game_.panels->scrollArea).lo.y, monitor.hi.y, 0.5f);
}

}  // namespace
}  // namespace game
