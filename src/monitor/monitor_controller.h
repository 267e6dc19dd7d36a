#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/widgets/graphic.h"

namespace game {

// The message monitor: one-line messages that each vanish 5 seconds after they last came. A message
// that comes again while shown is gathered into one line with its count ("... ×3"), and the strip
// shows the newest few; an answer to the player's own tap is never pushed out of view by news.
class MonitorController : public Singleton<MonitorController> {
  public:
    static constexpr const char* kTypeName = "MonitorController";
    static constexpr float kLineLifetime = 5.0f;
    static constexpr std::size_t kShownLines = 3;

    engine::TextLabel* text = nullptr;

    // News: a finished product, a restored save.
    void AddLines(const std::string& line);
    // Why the player's tap did nothing, or what it brought.
    void Answer(const std::string& line);

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(text); }

  private:
    struct Message {
        std::string line;
        int count = 1;
        float secondsLeft = kLineLifetime;
        bool answer = false;
    };

    void Add(const std::string& line, bool answer);
    // The shown text: the messages in the order they last came, the oldest news left out first.
    void Show();

    std::vector<Message> messages_;
};

}  // namespace game
