/*
 * Polls the advertising service every frame and makes the screen and its countdown follow the
 * service's state, so nothing has to tell it that a video began or ended.
 */
#include "screens/video_screen.h"

#include <cmath>
#include <string>

#include "engine/scene_object.h"
#include "monitor/monitor_controller.h"

namespace game {

void VideoScreen::OnUpdate() {
    const bool showing =
        videos != nullptr && videos->GetVideoState() == engine::LocalAdService::VideoState::Showing;
    if (screen != nullptr && screen->IsActiveSelf() != showing) {
        screen->SetActive(showing);
    }
    if (showing && countdown != nullptr) {
        // Rounded up, so 14.2 seconds left reads 15 and 0 appears only when no time remains.
        const int seconds = static_cast<int>(std::ceil(videos->VideoSecondsLeft()));
        countdown->text = "reward in " + std::to_string(seconds) + "s";
    }
}

void VideoScreen::CloseVideo() {
    if (videos == nullptr) {
        return;
    }
    // Read before the close below, which moves the service out of its showing state.
    const bool early = videos->GetVideoState() == engine::LocalAdService::VideoState::Showing &&
                       videos->VideoSecondsLeft() > 0;
    videos->CloseVideo();
    if (early) {
        MonitorController::Instance().Answer(kClosedEarly);
    }
}

}  // namespace game
