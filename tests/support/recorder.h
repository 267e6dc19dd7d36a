#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace testing_support {

// A behaviour that writes every lifecycle call it receives into a shared journal.
class Recorder : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    Recorder* peer = nullptr;  // a reference that a clone must remap when it points inside
    engine::SceneObject* target = nullptr;
    int updates = 0;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        ++updates;
        Note("update");
    }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(peer);
        visitor(target);
    }

  private:
    void Note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(tag + ":" + what);
        }
    }
};

}  // namespace testing_support
