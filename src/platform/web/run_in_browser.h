#pragma once

#include <functional>

#include "engine/engine.h"

namespace engine::web {

// The private data folder, on IndexedDB.
inline constexpr char kDataFolder[] = "/data";

// Opens WebGL on the page's canvas, builds the scene through buildScene, then hands the animation
// frames to the frame driver. The data folder is mounted on IndexedDB and read back meanwhile: the
// first frame is shown without it, the next wait for it. Returns at once; the page keeps the game
// running.
//  [x] frames on the browser's animation frames, as many as the frame driver wants: all of them while
//      touched, fewer when idle; none while the page is hidden or a save is being written to IndexedDB
//  [x] a stalled page steps a short frame and credits the rest as time skipped, as the window does
//  [x] the page hidden is the background, shown again the foreground, closed (pagehide) the quit
//  [x] pointer events from the page: the mouse as finger 0, each touch as a further finger (two pinch)
//  [x] the canvas in device pixels, the design area letterboxed in it as in the window
//  [x] a lost WebGL context: nothing drawn and no taps taken until it is given back, then every picture
//      and text made again from the scene
//  [x] without IndexedDB (a private window, storage refused) the page says so and the game plays on
//  [x] the player's copy of the save: a download, and a file picked on the page taken back, after which
//      the page loads again once the storage holds it
//  [x] input scripts handed in by the page (industry_play_script), replayed by the frame driver
//  [ ] keyboard, text input, gamepads
void RunInBrowser(Engine& engine, const std::function<void()>& buildScene);

}  // namespace engine::web
