/*
 * Checks that a grid list which has been running, and is then changed, ends up placed exactly as a
 * layout from scratch would place it. For each change a new scene runs until it has settled, the
 * change is made, more frames run, and the result is compared with a copy whose placement was
 * spoilt and worked out again. The comparison is between two results of the same layout code, so
 * it shows a stale placement, not a wrong layout rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/rect_transform.h"
#include "screens/content_fitter.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

struct CellState {
    Vec2 anchorMin, anchorMax, sizeDelta, anchored;
    float z = 0;
    // Exact float equality with no tolerance: both sides must reach their numbers by the same
    // arithmetic, and a leftover offset of any size fails.
    bool operator==(const CellState&) const = default;
};

CellState Read(const RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.sizeDelta, rect.GetAnchoredPosition(), rect.GetPositionZ()};
}

RectTransform& AddRect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.sizeDelta = sizeDelta;
    return rect;
}

// A flexible grid in a list whose width follows its parent and whose height follows its rows.
struct ListScene {
    // The members below depend on this order: the scene comes from the engine, the canvas from the
    // scene, and the list and its sibling need the canvas as their parent.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    SceneObject& canvas = scene.CreateObject("canvas");
    SceneObject& list = scene.CreateObject("list", &canvas);
    SceneObject& elsewhere = scene.CreateObject("elsewhere", &canvas);
    engine::GridLayout* grid = nullptr;

    ListScene() {
        AddRect(canvas, {0, 0}, {0, 0}, {0, 0}, {330, 800});
        // The anchors span the parent's width with no extra, so the list is 330 wide and follows
        // the canvas. Its height is the plain 100 given here until the fitter replaces it.
        AddRect(list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 100});
        AddRect(elsewhere, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        grid = &list.AddComponent<engine::GridLayout>();
        // Three cells and two gaps take 320 of the 325 beside the left padding, so the grid starts
        // with three columns and little to spare.
        grid->cellSize = {100, 40};
        grid->spacing = {10, 6};
        grid->paddingLeft = 5;
        grid->paddingTop = 8;
        grid->paddingBottom = 12;
        list.AddComponent<ContentFitter>().grid = grid;
        for (int i = 0; i < 7; ++i) {
            // Pivots cycle through 0, 0.25 and 0.5 across, so cells of one size need different
            // anchored positions, and a pivot left out of the sum would show.
            AddRow("row" + std::to_string(i), {0.25f * static_cast<float>(i % 3), 0.5f});
        }
        Row(5).SetActive(false);
    }

    SceneObject& AddRow(const std::string& name, Vec2 pivot) {
        SceneObject& row = scene.CreateObject(name, &list);
        AddRect(row, {0, 0}, {1, 1}, pivot, {1, 1});
        return row;
    }
    // The index counts hidden rows too, and shifts once a row is destroyed or reordered.
    SceneObject& Row(std::size_t index) const { return list.GetChild(index); }
};

// Compares the list with a copy of it beside it whose shown rows and height are scrambled, then laid out
// and fitted from scratch.
void ExpectSameAsFreshLayout(SceneObject& list) {
    // The copy shares the list's parent, so its stretched width comes out the same.
    SceneObject& fresh = list.GetScene().Clone(list, list.GetParent());
    for (std::size_t i = 0; i < fresh.GetChildCount(); ++i) {
        // Hidden rows keep their copied values: the grid does not place them, so scrambled ones
        // would never match again.
        if (fresh.GetChild(i).IsActiveSelf()) {
            RectTransform& cell = *fresh.GetChild(i).GetRectTransform();
            cell.anchorMin = cell.anchorMax = cell.sizeDelta = {3, 3};
            cell.SetAnchoredPosition({-7, 9});
            cell.SetPositionZ(4);
        }
    }
    // The rows are placed while the copy still has the list's fitted height. Only then is the
    // height spoilt, so the last check proves that Fit works it out instead of keeping it.
    fresh.GetComponent<engine::GridLayout>()->Layout();
    fresh.GetRectTransform()->sizeDelta.y = -1;
    fresh.GetComponent<ContentFitter>()->Fit();
    for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
        EXPECT_EQ(Read(*list.GetChild(i).GetRectTransform()), Read(*fresh.GetChild(i).GetRectTransform()))
            << list.GetChild(i).GetName();
    }
    EXPECT_EQ(list.GetRectTransform()->sizeDelta, fresh.GetRectTransform()->sizeDelta);
    list.GetScene().Destroy(fresh);
}

struct Change {
    const char* name;
    // Changes the scene and returns the list to check.
    std::function<SceneObject&(ListScene&)> apply;
};

TEST(LayoutRefresh, AFrameAfterAnyChangeMatchesAFreshLayout) {
    const std::vector<Change> changes = {
        {"nothing", [](ListScene& s) -> SceneObject& { return s.list; }},
        {"row added",
         [](ListScene& s) -> SceneObject& {
             s.AddRow("late", {1, 0});
             return s.list;
         }},
        {"row removed",
         [](ListScene& s) -> SceneObject& {
             s.scene.Destroy(s.Row(1));
             return s.list;
         }},
        {"row hidden",
         [](ListScene& s) -> SceneObject& {
             s.Row(2).SetActive(false);
             return s.list;
         }},
        {"row shown",
         [](ListScene& s) -> SceneObject& {
             s.Row(5).SetActive(true);
             return s.list;
         }},
        {"rows reordered",
         [](ListScene& s) -> SceneObject& {
             s.Row(6).SetSiblingIndex(0);
             return s.list;
         }},
        {"row lifted away and put back",
         [](ListScene& s) -> SceneObject& {
             SceneObject& row = s.Row(3);
             // A frame runs while the row is away, so the list is laid out one row short.
             // Afterwards its children are the same ones in the same order as before, and the row
             // must still be placed again.
             row.SetParent(&s.elsewhere);
             s.engine.Step(0.1f);
             row.SetParent(&s.list);
             row.SetSiblingIndex(3);
             return s.list;
         }},
        {"row moved by hand",
         [](ListScene& s) -> SceneObject& {
             RectTransform& cell = *s.Row(4).GetRectTransform();
             // Three rows are disturbed in different ways: position, depth and size on one, an
             // anchor on another, a pivot on the third. The pivot is an input that must move its
             // cell; the others are results that must be put back.
             s.Row(4).SetLocalPosition({3, -2, 1});
             cell.sizeDelta = {7, 7};
             s.Row(0).GetRectTransform()->anchorMax = {1, 1};
             s.Row(1).GetRectTransform()->pivot = {1, 1};
             return s.list;
         }},
        {"parent narrowed",
         [](ListScene& s) -> SceneObject& {
             // 225 remain beside the left padding: room for two cells and a gap (210) but not for
             // three (320), so the rows wrap anew.
             s.canvas.GetRectTransform()->sizeDelta.x = 230;
             return s.list;
         }},
        {"settings changed",
         [](ListScene& s) -> SceneObject& {
             s.grid->spacing = {4, 2};
             s.grid->paddingTop = 20;
             // Six of the seven rows are shown. They filled two lines of three; a fixed count of
             // three lines spreads them differently and changes the height to fit.
             s.grid->constraint = engine::GridLayout::Constraint::FixedRowCount;
             s.grid->constraintCount = 3;
             return s.list;
         }},
        {"cloned into a narrower parent",
         [](ListScene& s) -> SceneObject& {
             // The new parent is 0.7 of 330, or 231 wide, so the copy needs two columns where its
             // source had three. The copy is what gets checked here.
             s.elsewhere.GetRectTransform()->anchorMax = {0.7f, 1};
             return s.scene.Clone(s.list, &s.elsewhere);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ListScene s;
        // The list settles first, so the change meets a finished layout and not one still due for
        // its first pass.
        s.engine.RunFrames(2, 0.1f);
        SceneObject& list = change.apply(s);
        // Two frames: the grid places its rows in the list's size from before the fitter resizes it.
        s.engine.RunFrames(2, 0.1f);
        ExpectSameAsFreshLayout(list);
    }
}

}  // namespace
}  // namespace game
