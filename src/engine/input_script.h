#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

// A script of timed gestures for tests and recorded demonstrations, one per line:
//
//   # seconds  gesture     arguments (design units: x to the right, y up from the bottom left)
//   0.5        tap         540 700                  mouse press, released the next frame
//   0.6        tap         996 top-85               85 below the safe area's top (also bottom+95,
//                                                   middle-90, or an edge the layout names)
//   0.8        touch       540 700                  the same with one finger
//   1.0        drag        300 500 800 500 0.4      mouse from (300,500) to (800,500) over 0.4 s
//   1.6        swipe       540 600 540 1100 0.2     the same with one finger
//   2.0        pinch       540 1300 200 500 0.5     two fingers about (540,1300), 200 apart to 500
//   3.0        minimize    (also: restore, background, foreground, close, quit)
//   4.0        screenshot  stage_1                  that frame as stage_1.png beside --screenshot's file
//
// Times count from the start of the run, on the frame clock (with --fixed-dt they are exact). A script
// holds at most 10000 gestures and never more than 10 fingers down at once. A y counted from an edge
// follows a layout that takes the screen's height: a bar on the top edge, a card in the middle.
// background/foreground are the phone's app events; close is the window's close button.
// The heights a script's y may count from on the screen the gestures land on, in design units, by
// name: the safe area's "bottom" and "top", the screen's "middle" (ScreenEdges), and any a layout
// names for a bar that moves on a taller screen.
struct ScriptScreen {
    std::map<std::string, float, std::less<>> edges;
};
ScriptScreen ScreenEdges(float height, float safeTop, float safeBottom);

struct ScriptAction {
    enum class Kind {
        Tap,
        Touch,
        Drag,
        Swipe,
        Pinch,
        Minimize,
        Restore,
        Background,
        Foreground,
        Close,
        Quit,
        Screenshot
    };
    float time = 0;
    Kind kind = Kind::Tap;
    Vec2 from;  // pinch: the centre
    Vec2 to;
    std::string fromEdge;  // what from.y and to.y count from; none: the screen's bottom
    std::string toEdge;
    float startGap = 0;  // pinch only: distance between the fingers
    float endGap = 0;
    float duration = 0;
    std::string name;  // screenshot only: letters, digits, '_' and '-', so it names a file and no path
};

struct ParsedInputScript {
    std::vector<ScriptAction> actions;  // in time order
    std::string error;                  // "line N: ..." when the script was refused
};

ParsedInputScript ParseInputScript(std::string_view text);
ParsedInputScript LoadInputScript(const std::filesystem::path& path);

// What the replay asks the window to feel, in design units of the screen it lands on.
struct ScriptEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, System, Screenshot };
    Kind kind;
    int finger = 0;  // distinct per finger of the script
    Vec2 position;
    ScriptAction::Kind system = ScriptAction::Kind::Quit;  // for System: which window or app event
    std::string name = {};                                 // for Screenshot: the picture's name
    friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;
};

// Turns the script into events frame by frame: a gesture presses on the first frame at or after its
// time, moves on each later frame and lets go on the first frame at or after its end.
class InputReplay {
  public:
    explicit InputReplay(std::vector<ScriptAction> actions);
    std::vector<ScriptEvent> Advance(float now, const ScriptScreen& screen = {});
    bool Finished() const;

  private:
    enum class Stage { Waiting, Running, Done };
    void Step(std::size_t index, float now, const ScriptScreen& screen, std::vector<ScriptEvent>& out);

    std::vector<ScriptAction> actions_;
    std::vector<Stage> stages_;
};

}  // namespace engine
