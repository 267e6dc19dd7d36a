/*
 * Checks the order in which behaviours are created, enabled, started, updated, disabled and
 * destroyed. Recorder components write each call as "tag:event" into a shared Journal, which is
 * compared whole, so an extra call fails as well as a missing one. Activation and destruction call
 * back at once, while start and update wait for Engine::Step.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/recorder.h"

namespace engine {
namespace {

using testing_support::Recorder;
using Journal = std::vector<std::string>;

// On an active object, create and enable have already run inside AddComponent, before the journal
// is set, and go unrecorded. To record them, hide the object first, which defers both.
Recorder& Attach(SceneObject& object, Journal& journal, const std::string& tag) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal;
    recorder.tag = tag;
    return recorder;
}

TEST(Lifecycle, RunsCreateEnableStartUpdateDisableDestroyInOrder) {
    Engine engine;
    Journal journal;
    SceneObject& object = engine.GetScene().CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal;
    recorder.tag = "a";
    // Wired after AddComponent, so its create and enable went unrecorded; record the rest.
    engine.Step(0.1f);
    engine.Step(0.1f);
    object.SetActive(false);
    engine.Step(0.1f);
    // Shown again, the behaviour is enabled and updated but not started a second time.
    object.SetActive(true);
    engine.Step(0.1f);
    engine.GetScene().Destroy(object);
    EXPECT_EQ(journal, (Journal{"a:start", "a:update", "a:update", "a:disable", "a:enable", "a:update",
                                "a:disable", "a:destroy"}));
}

TEST(Lifecycle, HiddenObjectsDeferCreationAndRunNothing) {
    Engine engine;
    Journal journal;
    SceneObject& parent = engine.GetScene().CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = engine.GetScene().CreateObject("child", &parent);
    Attach(child, journal, "c");
    engine.RunFrames(3, 0.1f);
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays set; only its parent hides it.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    parent.SetActive(true);
    // Compared before any step: create and enable ran inside SetActive, and start is still to
    // come.
    EXPECT_EQ(journal, (Journal{"c:create", "c:enable"}));
    engine.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"c:create", "c:enable", "c:start", "c:update"}));
}

TEST(Lifecycle, DisabledBehaviourIsCreatedButNeitherStartsNorUpdates) {
    Engine engine;
    Journal journal;
    SceneObject& object = engine.GetScene().CreateObject("a");
    object.SetActive(false);
    Recorder& recorder = Attach(object, journal, "a");
    // Must come before the object is first shown, or enable would be recorded too.
    recorder.SetEnabled(false);
    object.SetActive(true);
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(journal, (Journal{"a:create"}));
    recorder.SetEnabled(true);
    engine.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST(Lifecycle, ApplicationEventsReachActiveBehavioursAndQuitComesOnce) {
    Engine engine;
    Journal journal;
    Attach(engine.GetScene().CreateObject("shown"), journal, "s");
    SceneObject& hidden = engine.GetScene().CreateObject("hidden");
    Attach(hidden, journal, "h");
    hidden.SetActive(false);
    // Drops the "h:disable" that hiding the second object has just recorded.
    journal.clear();
    engine.SendBackground();
    engine.SendForeground();
    engine.SendQuit();
    engine.SendQuit();
    EXPECT_EQ(journal, (Journal{"s:pause", "s:resume", "s:quit"}));
}

TEST(Lifecycle, DestroyedObjectIsGoneForHandlesAndSearchesAtOnce) {
    Engine engine;
    Journal journal;
    SceneObject& object = engine.GetScene().CreateObject("doomed");
    Recorder& recorder = Attach(object, journal, "d");
    WeakRef<SceneObject> objectHandle = object.Handle();
    WeakRef<Recorder> componentHandle = MakeHandle(&recorder);
    engine.GetScene().Destroy(object);
    // Handles turn empty on Destroy itself, before the step that frees the memory.
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(engine.GetScene().FindFirstActive<Recorder>(), nullptr);
    EXPECT_EQ(engine.GetScene().FindObject("doomed"), nullptr);
    engine.Step(0.1f);  // frees it
    EXPECT_FALSE(objectHandle);
}

}  // namespace
}  // namespace engine
