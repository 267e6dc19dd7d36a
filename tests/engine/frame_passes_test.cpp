// The frame's passes visit only the behaviours they concern (those with an update of their own, those
// waiting to start, those with routines); what each behaviour sees must be what a walk over every
// behaviour in the order they were added gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/recorder.h"

namespace engine {
namespace {

using testing_support::Recorder;
using Journal = std::vector<std::string>;

// A behaviour whose update comes from its base class only.
class InheritsTheUpdate : public Recorder {};

// Shows another object when it starts.
class Shower : public Behaviour {
  public:
    SceneObject* shows = nullptr;
    Journal* journal = nullptr;
    void OnStart() override {
        journal->push_back("shower:start");
        shows->SetActive(true);
    }
};

class Waiter : public Behaviour {
  public:
    int resumed = 0;
    Routine WaitFrames() {
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    }
};

// Destroys an object from its update.
class Destroyer : public Behaviour {
  public:
    SceneObject* victim = nullptr;
    void OnUpdate() override {
        if (victim != nullptr) {
            GetSceneObject().GetScene().Destroy(*victim);
            victim = nullptr;
        }
    }
};

TEST(FramePasses, AnUpdateInheritedFromABaseClassRunsAlsoInClones) {
    Engine engine;
    SceneObject& object = engine.GetScene().CreateObject("derived");
    auto& derived = object.AddComponent<InheritsTheUpdate>();
    SceneObject& copy = engine.GetScene().Clone(object);
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(derived.updates, 3);
    EXPECT_EQ(copy.GetComponent<InheritsTheUpdate>()->updates, 3);
}

TEST(FramePasses, OneShownByAStartStartsThatFrameOnlyIfAddedAfterTheShower) {
    Engine engine;
    Scene& scene = engine.GetScene();
    Journal journal;
    const auto hiddenRecorder = [&](const std::string& tag) -> SceneObject& {
        SceneObject& object = scene.CreateObject(tag);
        object.SetActive(false);
        auto& recorder = object.AddComponent<Recorder>();
        recorder.journal = &journal;
        recorder.tag = tag;
        return object;
    };
    SceneObject& before = hiddenRecorder("before");
    auto& shower = scene.CreateObject("shower").AddComponent<Shower>();
    SceneObject& after = hiddenRecorder("after");
    shower.journal = &journal;
    shower.shows = &after;
    auto& second = scene.CreateObject("second").AddComponent<Shower>();
    second.journal = &journal;
    second.shows = &before;

    engine.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"shower:start", "after:create", "after:enable", "after:start", "shower:start",
                                "before:create", "before:enable", "after:update"}));
    journal.clear();
    engine.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"before:start", "before:update", "after:update"}));
}

TEST(FramePasses, RoutinesStopWithTheirObjectDestroyedInTheSameFrameAndComeBackWhenStartedAgain) {
    Engine engine;
    Scene& scene = engine.GetScene();
    auto& destroyer = scene.CreateObject("destroyer").AddComponent<Destroyer>();
    SceneObject& doomed = scene.CreateObject("doomed");
    auto& doomedWaiter = doomed.AddComponent<Waiter>();
    doomedWaiter.StartRoutine(doomedWaiter.WaitFrames());
    auto& survivor = scene.CreateObject("survivor").AddComponent<Waiter>();
    survivor.StartRoutine(survivor.WaitFrames());
    engine.Step(0.1f);
    EXPECT_EQ(doomedWaiter.resumed, 1);

    destroyer.victim = &doomed;
    engine.Step(0.1f);  // destroyed in the update pass, before the routines resume, then freed
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(survivor.resumed, 4);

    survivor.StopAllRoutines();
    engine.Step(0.1f);
    survivor.StartRoutine(survivor.WaitFrames());
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(survivor.resumed, 6);
}

}  // namespace
}  // namespace engine
