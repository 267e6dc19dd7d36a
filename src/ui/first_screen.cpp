/*
 * Keeps the image's starting colour, waits, then lowers its alpha frame by frame and, if asked,
 * destroys the scene object. Without an image no routine starts.
 */
#include "ui/first_screen.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene.h"

namespace game {

void FirstScreen::OnStart() {
    if (targetImage == nullptr) {
        engine::Log::Error("Image component not found! ");
        return;
    }
    originalColor = targetImage->color;
    StartRoutine(FadeOut());
}

engine::Routine FirstScreen::FadeOut() {
    co_await engine::WaitSeconds(delayBeforeFade);
    if (!useFadeEffect) {
        targetImage->SetEnabled(false);
        DestroyIfAsked();
        co_return;
    }
    const float startAlpha = originalColor.a;
    // From alpha 1 over 0.5 s, a frame of 0.1 s gives about 0.8. The clamp stops a long last frame
    // at 0, and a zero duration skips the loop.
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += DeltaTime();
        const float progress = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        targetImage->color = originalColor.WithAlpha(startAlpha + (0 - startAlpha) * progress);
        // The last, transparent colour is drawn for one frame before the splash goes.
        co_await engine::NextFrame();
    }
    DestroyIfAsked();
}

void FirstScreen::DestroyIfAsked() {
    if (destroyAfterFade) {
        GetSceneObject().GetScene().Destroy(GetSceneObject());
    }
}

}  // namespace game
