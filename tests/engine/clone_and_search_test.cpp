/*
 * Checks how scene objects are copied, searched and moved between parents. Each test builds a
 * small tree in a fresh Engine's scene and hangs Recorder components on it, whose tag, peer,
 * target and journal fields show which component was found, what a copy refers to and which steps
 * ran. The clone tests compare a copy with its source, the search tests compare the order of tags,
 * and the last test compares world and local places before and after a change of parent.
 */
#include <gtest/gtest.h>

#include "engine/cached_component.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "support/recorder.h"

namespace engine {
namespace {

using testing_support::Recorder;

TEST(Clone, CopiesFieldsAndPointsInnerReferencesAtTheCopies) {
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& outside = scene.CreateObject("outside");
    SceneObject& source = scene.CreateTemplate("item");
    SceneObject& child = scene.CreateObject("child", &source);
    auto& rootRecorder = source.AddComponent<Recorder>();
    auto& childRecorder = child.AddComponent<Recorder>();
    rootRecorder.tag = "root";
    rootRecorder.peer = &childRecorder;  // inside: must follow the clone
    rootRecorder.target = &outside;      // outside: must stay
    childRecorder.target = &child;       // inside, an object

    SceneObject& parent = scene.CreateObject("parent");
    // Cloning a template gives an object that is active under its new parent, though the source
    // stays inactive.
    SceneObject& clone = scene.Clone(source, &parent);

    auto* cloneRoot = clone.GetComponent<Recorder>();
    auto* cloneChild = clone.GetChild(0).GetComponent<Recorder>();
    ASSERT_NE(cloneRoot, nullptr);
    ASSERT_NE(cloneChild, nullptr);
    EXPECT_NE(cloneRoot, &rootRecorder);
    EXPECT_EQ(cloneRoot->tag, "root");
    EXPECT_EQ(cloneRoot->peer, cloneChild);
    EXPECT_EQ(cloneRoot->target, &outside);
    EXPECT_EQ(cloneChild->target, &clone.GetChild(0));
    EXPECT_EQ(clone.GetParent(), &parent);
    EXPECT_TRUE(clone.IsActiveInHierarchy());
    // The template itself stays on its shelf: never shown, never found.
    EXPECT_FALSE(source.IsActiveInHierarchy());
    // Passing true takes in hidden objects as well, so the two found are the clone's root and
    // child; the template's own two recorders would make it four.
    EXPECT_EQ(scene.FindAll<Recorder>(true).size(), 2u);
}

TEST(Clone, RunsTheCopysCreationStepAndRewiresSceneListeners) {
    Engine engine;
    Scene& scene = engine.GetScene();
    std::vector<std::string> journal;
    SceneObject& source = scene.CreateObject("row");
    auto& recorder = source.AddComponent<Recorder>();
    auto& button = source.AddComponent<Button>();
    // The listener names a component of the source itself. The copy's button must call the copy's
    // recorder, or a press on one row would act on another.
    button.onClick.AddSceneListener<Recorder>(&recorder, [](Recorder& r) { r.tag = "clicked"; });
    // Set after AddComponent, so the source's own creation leaves nothing in the journal. The
    // copy's entries carry the tag "t", which shows that fields are copied before its creation
    // step runs.
    recorder.journal = &journal;
    recorder.tag = "t";

    SceneObject& clone = scene.Clone(source);
    EXPECT_EQ(journal, (std::vector<std::string>{"t:create", "t:enable"}));
    clone.GetComponent<Button>()->Press();
    EXPECT_EQ(clone.GetComponent<Recorder>()->tag, "clicked");
    EXPECT_EQ(recorder.tag, "t");
}

TEST(Search, FollowsHierarchyOrderAndHonoursHiddenObjects) {
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& root = scene.CreateObject("root");
    SceneObject& a = scene.CreateObject("a", &root);
    SceneObject& a1 = scene.CreateObject("a1", &a);
    SceneObject& b = scene.CreateObject("b", &root);
    // Components are added in the order b, a1, a, so a search that followed the order of creation
    // would not give the expected a, a1, b: a parent first, then its children, then the next
    // sibling.
    for (SceneObject* object : {&b, &a1, &a}) {
        object->AddComponent<Recorder>().tag = object->GetName();
    }
    auto tags = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> result;
        for (auto* r : found) {
            result.push_back(r->tag);
        }
        return result;
    };
    EXPECT_EQ(tags(root.GetComponentsInChildren<Recorder>()), (std::vector<std::string>{"a", "a1", "b"}));

    // Hiding a hides a1 below it too, though a1 itself was not switched off.
    a.SetActive(false);
    EXPECT_EQ(tags(root.GetComponentsInChildren<Recorder>()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(tags(root.GetComponentsInChildren<Recorder>(true)), (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(scene.FindFirstActive<Recorder>()->tag, "b");
    // The search upwards begins at the object itself and also finds components on hidden objects.
    // The new object x has no recorder, so its search goes on to its parent a1.
    EXPECT_EQ(a1.GetComponentInParent<Recorder>()->tag, "a1");
    EXPECT_EQ(scene.CreateObject("x", &a1).GetComponentInParent<Recorder>()->tag, "a1");
}

TEST(Search, ACachedSearchFollowsItsObjectAndFindsWhatIsAddedLater) {
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& first = scene.CreateObject("first");
    SceneObject& second = scene.CreateObject("second");
    second.AddComponent<Recorder>().tag = "second";
    CachedComponent<Recorder> cache;
    // A failed search must not be remembered: the component added after this call has to be found
    // by the next one.
    EXPECT_EQ(cache.On(&first), nullptr);
    first.AddComponent<Recorder>().tag = "first";
    first.AddComponent<Recorder>().tag = "later";
    // With two recorders on one object, the one added first is given.
    EXPECT_EQ(cache.On(&first)->tag, "first");
    EXPECT_EQ(cache.On(&second)->tag, "second");
    EXPECT_EQ(cache.On(nullptr), nullptr);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPlaceWhenAsked) {
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject& from = scene.CreateObject("from");
    from.SetLocalPosition({100, 50, 0});
    SceneObject& to = scene.CreateObject("to");
    to.SetLocalPosition({10, 10, 0});
    to.SetLocalScale({2, 2, 1});
    to.SetLocalEulerAngles({0, 0, 90});
    SceneObject& moving = scene.CreateObject("moving", &from);
    moving.SetLocalPosition({5, 5, 0});

    // The world place is 100 + 5, 50 + 5. To keep it, the local position must undo the new
    // parent's offset, quarter turn and doubled scale, and the local scale becomes 0.5 so that 0.5
    // * 2 gives 1.
    moving.SetParent(&to, true);
    const Vec3 world = moving.GetWorldPosition();
    EXPECT_NEAR(world.x, 105, 1e-3);
    EXPECT_NEAR(world.y, 55, 1e-3);
    EXPECT_NEAR(moving.GetWorldRotation(), 0, 1e-3);
    EXPECT_NEAR(moving.GetLossyScale().x, 1, 1e-4);

    const Vec3 localUnderTo = moving.GetLocalPosition();
    // With false the local numbers are kept exactly, so the object moves in the world. The child
    // counts then show that the old parent has let go of it.
    moving.SetParent(&from, false);
    EXPECT_EQ(moving.GetLocalPosition(), localUnderTo);
    EXPECT_EQ(from.GetChildCount(), 1u);
    EXPECT_EQ(to.GetChildCount(), 0u);
}

}  // namespace
}  // namespace engine
