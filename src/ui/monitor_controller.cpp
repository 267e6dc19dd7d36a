#include "ui/monitor_controller.h"

#include "engine/log.h"

namespace game {

void MonitorController::OnStart() {
    if (text == nullptr) {
        engine::Log::Error("Glyphcraft component is not assigned!");
    }
}

void MonitorController::AddLines(const std::string& line) {
    if (text == nullptr) {
        return;
    }
    text->text = text->text.empty() ? line : text->text + "\n" + line;
    StartRoutine(RemoveFirstLineLater(kLineLifetime));
}

engine::Routine MonitorController::RemoveFirstLineLater(float delay) {
    co_await engine::WaitSeconds(delay);
    if (text == nullptr || text->text.empty()) {
        co_return;
    }
    // Each added line removes one line, whatever is first by then; a line with a line feed is two.
    const auto firstBreak = text->text.find('\n');
    text->text = firstBreak == std::string::npos ? std::string() : text->text.substr(firstBreak + 1);
}

}  // namespace game
