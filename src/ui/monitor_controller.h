#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/widgets/graphic.h"

namespace game {

// The message monitor: one-line messages that each vanish 5 seconds after they were added, oldest first.
class MonitorController : public Singleton<MonitorController> {
  public:
    static constexpr const char* kTypeName = "MonitorController";
    static constexpr float kLineLifetime = 5.0f;

    engine::TextLabel* text = nullptr;

    void AddLines(const std::string& line);

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(text); }

  private:
    engine::Routine RemoveFirstLineLater(float delay);
};

}  // namespace game
