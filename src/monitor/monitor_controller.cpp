/*
 * Shows a running list of timed text lines on one label. New lines enter through Add, which keeps
 * messages_ ordered from oldest to newest, and OnUpdate ages them and drops the expired ones. Both
 * then have Show rebuild the whole label from that list.
 */
#include "monitor/monitor_controller.h"

#include <algorithm>

#include "engine/log.h"

namespace game {

void MonitorController::OnStart() {
    if (text == nullptr) {
        engine::Log::Error("Glyphcraft component is not assigned!");
    }
}

void MonitorController::AddLines(const std::string& line) {
    Add(line, false);
}

void MonitorController::Answer(const std::string& line) {
    Add(line, true);
}

void MonitorController::Add(const std::string& line, bool answer) {
    if (text == nullptr) {
        return;
    }
    Message message{line, 1, kLineLifetime, answer};
    const auto same = std::find_if(messages_.begin(), messages_.end(),
                                   [&](const Message& shown) { return shown.line == line; });
    if (same != messages_.end()) {
        // Said again: one line, counted, as new as its latest coming.
        message.count = same->count + 1;
        // Once an answer, a repeated line stays one, even when it returns as news.
        message.answer = answer || same->answer;
        // Comes after the reads through same, which the erase invalidates.
        messages_.erase(same);
    }
    messages_.push_back(std::move(message));
    Show();
}

void MonitorController::OnUpdate() {
    if (messages_.empty()) {
        return;
    }
    const float step = DeltaTime();
    for (Message& message : messages_) {
        message.secondsLeft -= step;
    }
    const auto gone = std::remove_if(messages_.begin(), messages_.end(),
                                     [](const Message& message) { return message.secondsLeft <= 0; });
    if (gone != messages_.end()) {
        messages_.erase(gone, messages_.end());
        Show();
    }
}

void MonitorController::Show() {
    if (text == nullptr) {
        return;
    }
    // Left out, oldest first: news, then, when answers alone are too many, the oldest answers.
    std::vector<bool> shown(messages_.size(), true);
    // The size is compared first because the unsigned subtraction would wrap on a short list.
    std::size_t hidden = messages_.size() > kShownLines ? messages_.size() - kShownLines : 0;
    // With two to hide among news, answer, answer, the first pass hides the news and the second
    // the older answer. Hidden lines stay in messages_, still ageing, and can reappear once others
    // expire.
    for (const bool hideAnswers : {false, true}) {
        for (std::size_t i = 0; i < messages_.size() && hidden > 0; ++i) {
            if (shown[i] && messages_[i].answer == hideAnswers) {
                shown[i] = false;
                --hidden;
            }
        }
    }
    std::string lines;
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        if (!shown[i]) {
            continue;
        }
        const Message& message = messages_[i];
        lines += (lines.empty() ? "" : "\n") + message.line;
        if (message.count > 1) {
            lines += " \u00d7" + std::to_string(message.count);
        }
    }
    // When the last line has expired, this empties the label.
    text->text = std::move(lines);
}

}  // namespace game
