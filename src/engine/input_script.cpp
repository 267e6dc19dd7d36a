/*
 * Turns the text of a gesture script into a checked, time-ordered list of actions, then plays that
 * list back as mouse, finger and system events. Parsing goes line by line, and the first refused
 * line discards the whole script. The finger limit is checked over all actions before they are
 * sorted, while each still pairs with its line number. In replay every action has its own stage,
 * and Advance steps them all with the caller's time. A height counted from a named edge is
 * resolved only in that step, so it follows the screen in use then.
 */
#include "engine/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace {

// The limits on size, actions, time and duration are also spelled out in the error texts below;
// change both together.
constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxActions = 10000;
constexpr float kMaxTime = 86400;
constexpr float kMaxDuration = 600;
constexpr float kMaxCoordinate = 100000;
constexpr std::size_t kMaxNameLength = 64;
// About what a phone's screen tells apart; a script is outside input, and every finger down costs each
// frame it is held.
constexpr int kMaxFingersDown = 10;

using Kind = ScriptAction::Kind;

struct Verb {
    Kind kind;
    int numbers;         // arguments after the verb
    bool named = false;  // one word instead of numbers
};

// The argument counts here are what ParseLine checks before it reads its numbers by index, so they
// must cover the highest index its switch uses for that kind.
const std::map<std::string, Verb, std::less<>>& Verbs() {
    static const std::map<std::string, Verb, std::less<>> verbs{
        {"tap", {Kind::Tap, 2}},
        {"touch", {Kind::Touch, 2}},
        {"drag", {Kind::Drag, 5}},
        {"swipe", {Kind::Swipe, 5}},
        {"pinch", {Kind::Pinch, 5}},
        {"minimize", {Kind::Minimize, 0}},
        {"restore", {Kind::Restore, 0}},
        {"background", {Kind::Background, 0}},
        {"foreground", {Kind::Foreground, 0}},
        {"close", {Kind::Close, 0}},
        {"quit", {Kind::Quit, 0}},
        {"screenshot", {Kind::Screenshot, 0, true}},
    };
    return verbs;
}

// No dot or slash passes, so a name cannot carry a path. The cast is needed because isalnum is
// undefined for a negative char.
bool IsFileName(const std::string& word) {
    return !word.empty() && word.size() <= kMaxNameLength &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
           });
}

bool ParseNumber(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, value);
    // Without the ptr check "12px" would pass as 12, and without isfinite so would "inf" and
    // "nan", which from_chars accepts.
    return error == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseCoordinate(const std::string& word, float& value) {
    return ParseNumber(word, value) && std::abs(value) <= kMaxCoordinate;
}

// A y counted from an edge, "top-85" or "monitor+74"; a plain number counts from the screen's bottom.
bool ParseHeight(const std::string& word, float& value, std::string& edge) {
    const std::size_t sign = word.find_first_of("+-");
    // With no sign, substr(0, npos) takes the whole word, so "top" alone is a name. In "-85" the
    // sign comes first, the name is empty and the word is read as a plain number.
    const std::string name = word.substr(0, sign);
    // "nan" and "inf" are numbers, refused as such.
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) == 0 ||
        std::from_chars(word.data(), word.data() + word.size(), value).ptr == word.data() + word.size()) {
        edge.clear();
        return ParseCoordinate(word, value);
    }
    if (name.size() > kMaxNameLength || !std::all_of(name.begin(), name.end(), [](char c) {
            return std::islower(static_cast<unsigned char>(c)) != 0;
        })) {
        return false;
    }
    edge = name;
    value = 0;
    if (sign == std::string::npos) {
        return true;
    }
    // The first sign is already taken, so a second one is refused: "top--85" leaves "-85" here,
    // which is below 0.
    if (!ParseCoordinate(word.substr(sign + 1), value) || value < 0) {
        return false;
    }
    // "top-85" ends as the edge "top" and the value -85.
    value = word[sign] == '-' ? -value : value;
    return true;
}

float ResolveHeight(float y, const std::string& edge, const ScriptScreen& screen) {
    if (edge.empty()) {
        return y;
    }
    const auto found = screen.edges.find(edge);
    if (found == screen.edges.end()) {
        // Edge names are not checked while parsing, since they depend on the screen. A missing one
        // is logged and the offset then counts from the screen's bottom, so "top-85" becomes a y
        // of -85. Step resolves both ends of a gesture each time it runs, so the message repeats.
        Log::Error("The input script counts from \"" + edge + "\", which this screen does not have");
        return y;
    }
    return found->second + y;
}

}  // namespace

// On a screen 2000 high with a safeTop of 100, "top" is 1900 and "top-85" lands at 1815. The
// middle is that of the whole screen, not of the safe area.
ScriptScreen ScreenEdges(float height, float safeTop, float safeBottom) {
    return {{{"bottom", safeBottom}, {"middle", height / 2}, {"top", height - safeTop}}};
}

namespace {

// Fills action from one line and returns an error text, or an empty string when the line is good
// or blank; the empty flag tells those two apart. After an error action may be half filled, so the
// caller must drop it.
std::string ParseLine(const std::string& line, ScriptAction& action, bool& empty) {
    // Without a '#' find gives npos and the whole line is kept. A '#' inside a word starts a
    // comment too.
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    empty = parts.empty();
    if (empty) {
        return "";
    }
    if (parts.size() < 2) {
        return "wants a time and a gesture";
    }
    if (!ParseNumber(parts[0], action.time) || action.time < 0 || action.time > kMaxTime) {
        return "the time \"" + parts[0] + "\" is not seconds from 0 to 86400";
    }
    const auto verb = Verbs().find(parts[1]);
    if (verb == Verbs().end()) {
        return "unknown gesture \"" + parts[1] + "\"";
    }
    action.kind = verb->second.kind;
    if (verb->second.named) {
        if (parts.size() != 3 || !IsFileName(parts[2])) {
            return parts[1] + " wants a name of letters, digits, '_' and '-'";
        }
        action.name = parts[2];
        return "";
    }
    // The time and the verb are not arguments: a drag line has 7 parts, which leaves 5. This check
    // is what makes the fixed indexes into numbers below valid.
    if (static_cast<int>(parts.size()) - 2 != verb->second.numbers) {
        return parts[1] + " wants " + std::to_string(verb->second.numbers) + " numbers";
    }
    // The second and fourth numbers are heights of the gestures that have them, which may name an edge.
    std::vector<float> numbers;
    std::string edges[2];
    for (std::size_t i = 2; i < parts.size(); ++i) {
        float value = 0;
        const std::size_t position = i - 2;
        // The y at position 1 fills edges[0] and the y at position 3 fills edges[1]. A pinch has
        // its end gap at position 3, so no edge is accepted there.
        const bool height =
            position == 1 || (position == 3 && (action.kind == Kind::Drag || action.kind == Kind::Swipe));
        if (height ? !ParseHeight(parts[i], value, edges[position / 2]) : !ParseCoordinate(parts[i], value)) {
            return "\"" + parts[i] + "\" is not a usable number";
        }
        numbers.push_back(value);
    }
    action.fromEdge = edges[0];
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Touch:
            action.from = action.to = {numbers[0], numbers[1]};
            action.toEdge = edges[0];
            break;
        case Kind::Drag:
        case Kind::Swipe:
            action.from = {numbers[0], numbers[1]};
            action.to = {numbers[2], numbers[3]};
            action.toEdge = edges[1];
            action.duration = numbers[4];
            break;
        case Kind::Pinch:
            action.from = action.to = {numbers[0], numbers[1]};
            action.toEdge = edges[0];
            action.startGap = numbers[2];
            action.endGap = numbers[3];
            action.duration = numbers[4];
            if (action.startGap < 0 || action.endGap < 0) {
                return "pinch distances cannot be negative";
            }
            break;
        default:
            break;
    }
    if (action.duration < 0 || action.duration > kMaxDuration) {
        return "a duration runs from 0 to 600 seconds";
    }
    return "";
}

// Taps and drags act as the mouse, so they do not count towards the finger limit.
int FingersOf(Kind kind) {
    switch (kind) {
        case Kind::Touch:
        case Kind::Swipe:
            return 1;
        case Kind::Pinch:
            return 2;
        default:
            return 0;
    }
}

// The line of the first gesture that would put more than kMaxFingersDown fingers down at once, or 0.
// A gesture holds its fingers from its time to its end; one ending as another starts counts as both.
int LineOverFingerLimit(const std::vector<ScriptAction>& actions, const std::vector<int>& lines) {
    // Each gesture becomes two changes, one adding its fingers and one taking them away, so a
    // running sum in time order gives the fingers down at any moment.
    struct Change {
        float time;
        int fingers;  // negative when they are let go
        int line;
    };
    std::vector<Change> changes;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (const int fingers = FingersOf(actions[i].kind); fingers > 0) {
            changes.push_back({actions[i].time, fingers, lines[i]});
            changes.push_back({actions[i].time + actions[i].duration, -fingers, lines[i]});
        }
    }
    // Presses sort before releases at the same time. A touch has no duration, so its +1 and -1
    // share one time, and eleven touches at 1 s reach 11 and are refused at the eleventh's line.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.time != b.time ? a.time < b.time : a.fingers > b.fingers;
    });
    int down = 0;
    for (const Change& change : changes) {
        down += change.fingers;
        if (down > kMaxFingersDown) {
            return change.line;
        }
    }
    return 0;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ParsedInputScript ParseInputScript(std::string_view text) {
    ParsedInputScript result;
    std::vector<int> actionLines;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so errors point at the line as it stands in the
        // script.
        ++number;
        ScriptAction action;
        bool empty = false;
        const std::string error = ParseLine(line, action, empty);
        if (!error.empty()) {
            return {{}, "line " + std::to_string(number) + ": " + error};
        }
        if (empty) {
            continue;
        }
        if (result.actions.size() >= kMaxActions) {
            return {{}, "line " + std::to_string(number) + ": more than 10000 gestures"};
        }
        result.actions.push_back(action);
        actionLines.push_back(number);
    }
    if (const int line = LineOverFingerLimit(result.actions, actionLines); line > 0) {
        return {{},
                "line " + std::to_string(line) + ": more than " + std::to_string(kMaxFingersDown) +
                    " fingers down at once"};
    }
    // Stable, so gestures with the same time keep the script's order, which is also the order
    // Advance steps them in.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return result;
}

ParsedInputScript LoadInputScript(const std::filesystem::path& path) {
    // A folder opens as an empty file, and a pipe would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {{}, "cannot read " + path.string() + ": not a regular file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {{}, "cannot read " + path.string()};
    }
    // One byte more than the limit is enough to notice a file that is too large without reading
    // all of it. A shorter file ends the read early, and gcount gives its true length.
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        return {{}, path.string() + " is larger than 1 MiB"};
    }
    return ParseInputScript(text);
}

// The size comes from the member, since the parameter has been moved from by then. This relies on
// actions_ being declared before stages_ in the class.
InputReplay::InputReplay(std::vector<ScriptAction> actions)
    : actions_(std::move(actions)), stages_(actions_.size(), Stage::Waiting) {}

// An empty script is finished from the start, as all_of is true for no elements.
bool InputReplay::Finished() const {
    return std::all_of(stages_.begin(), stages_.end(), [](Stage s) { return s == Stage::Done; });
}

// Steps each gesture at most once per call, so a press and its release fall in different calls
// however far the clock jumps between them.
std::vector<ScriptEvent> InputReplay::Advance(float now, const ScriptScreen& screen) {
    std::vector<ScriptEvent> events;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        Step(i, now, screen, events);
    }
    return events;
}

// A gesture with a press goes to Running on its first step at or after its time, and to Done on a
// later one. System events and screenshots are Done in their first step.
void InputReplay::Step(std::size_t index, float now, const ScriptScreen& screen,
                       std::vector<ScriptEvent>& out) {
    const ScriptAction& action = actions_[index];
    Stage& stage = stages_[index];
    if (stage == Stage::Done || (stage == Stage::Waiting && now < action.time)) {
        return;
    }
    const Vec2 from{action.from.x, ResolveHeight(action.from.y, action.fromEdge, screen)};
    const Vec2 to{action.to.x, ResolveHeight(action.to.y, action.toEdge, screen)};
    using E = ScriptEvent::Kind;
    // Each gesture owns two ids, so fingers of different gestures never share one: index 3 has 7,
    // and also 8 if it is a pinch. Id 0 is left to events without a finger.
    const int finger = static_cast<int>(index) * 2 + 1;
    const bool starting = stage == Stage::Waiting;
    stage = Stage::Running;
    // Without a duration there is nothing to divide by, and the gesture counts as complete. A drag
    // at 1 s lasting 0.4 s and stepped at 1.0, 1.2 and 1.5 presses, moves halfway, then moves to
    // its end and lets go, since progress is capped at 1.
    const float progress = action.duration > 0 ? std::min(1.0f, (now - action.time) / action.duration) : 1.0f;
    const bool ending = !starting && progress >= 1;
    if (ending) {
        stage = Stage::Done;
    }

    switch (action.kind) {
        case Kind::Tap:
        case Kind::Touch: {
            const bool mouse = action.kind == Kind::Tap;
            if (starting) {
                out.push_back({mouse ? E::MouseDown : E::FingerDown, finger, from});
            } else {
                out.push_back({mouse ? E::MouseUp : E::FingerUp, finger, from});
                stage = Stage::Done;
            }
            break;
        }
        case Kind::Drag:
        case Kind::Swipe: {
            const bool mouse = action.kind == Kind::Drag;
            if (starting) {
                // The press lands on the exact start even when the frame comes late; the next move
                // makes up the distance.
                out.push_back({mouse ? E::MouseDown : E::FingerDown, finger, from});
                break;
            }
            const Vec2 at = Lerp(from, to, progress);
            // The last step also moves before it lets go, so the end point is reached even if no
            // frame fell in between.
            out.push_back({mouse ? E::MouseMove : E::FingerMove, finger, at});
            if (ending) {
                out.push_back({mouse ? E::MouseUp : E::FingerUp, finger, at});
            }
            break;
        }
        case Kind::Pinch: {
            // The fingers lie level on both sides of the centre. About x 540, a pinch from 200 to
            // 500 starts at x 440 and 640; halfway the gap is 350 and they are at 365 and 715.
            const float gap =
                starting ? action.startGap : action.startGap + (action.endGap - action.startGap) * progress;
            const Vec2 left = from - Vec2{gap / 2, 0};
            const Vec2 right = from + Vec2{gap / 2, 0};
            const E kind = starting ? E::FingerDown : E::FingerMove;
            out.push_back({kind, finger, left});
            out.push_back({kind, finger + 1, right});
            if (ending) {
                out.push_back({E::FingerUp, finger, left});
                out.push_back({E::FingerUp, finger + 1, right});
            }
            break;
        }
        case Kind::Screenshot:
            out.push_back({E::Screenshot, 0, {}, action.kind, action.name});
            stage = Stage::Done;
            break;
        default: {
            out.push_back({E::System, 0, {}, action.kind});
            stage = Stage::Done;
            break;
        }
    }
}

}  // namespace engine
