/*
 * Checks the text scripts that stand in for a player's input, from parsing to the events of each
 * frame. ParseInputScript turns the text into actions sorted by time, or into an error with no
 * actions. InputReplay takes those actions and, on each Advance, returns the events due by that
 * time. Heights may be given relative to a named edge, which is resolved only when Advance is told
 * the screen.
 */
#include "engine/input_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

using E = ScriptEvent::Kind;

// The lines are out of order on purpose: the tap at 0.5 must come before the drag at 1 and the
// pinch at 2. The header and the blank line give no action, and the note after the pinch is cut
// off, so seven lines make five actions.
TEST(InputScript, ReadsGesturesSkipsCommentsAndSortsByTime) {
    const auto parsed = ParseInputScript(
        "# header\n"
        "\n"
        "2.0 pinch 540 1300 200 500 0.5   # zoom in\n"
        "0.5 tap 540 700\n"
        "1 drag 300 500 800 500 0.4\n"
        "3 close\n"
        "4 screenshot stage_2-map\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Fatal, because the checks below index up to the fifth action.
    ASSERT_EQ(parsed.actions.size(), 5u);
    EXPECT_EQ(parsed.actions[0].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(parsed.actions[0].from, (Vec2{540, 700}));
    EXPECT_EQ(parsed.actions[1].kind, ScriptAction::Kind::Drag);
    EXPECT_EQ(parsed.actions[1].to, (Vec2{800, 500}));
    EXPECT_FLOAT_EQ(parsed.actions[1].duration, 0.4f);
    EXPECT_EQ(parsed.actions[2].kind, ScriptAction::Kind::Pinch);
    EXPECT_FLOAT_EQ(parsed.actions[2].startGap, 200);
    EXPECT_FLOAT_EQ(parsed.actions[2].endGap, 500);
    EXPECT_EQ(parsed.actions[3].kind, ScriptAction::Kind::Close);
    EXPECT_EQ(parsed.actions[4].kind, ScriptAction::Kind::Screenshot);
    EXPECT_EQ(parsed.actions[4].name, "stage_2-map");
}

// One faulty script; says is only a part of the expected message, so the rest of its wording may
// change freely.
struct BadLine {
    const char* name;
    const char* script;
    const char* says;
};

// Named in test names and in CTest's list.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class RefusedScript : public testing::TestWithParam<BadLine> {};

TEST_P(RefusedScript, NamesTheLineAndTheFault) {
    const auto parsed = ParseInputScript(GetParam().script);
    // One bad line refuses the whole script: in NoTime the first line is a good tap, yet no action
    // is returned.
    EXPECT_TRUE(parsed.actions.empty());
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores. Several cases hold words that a number parser would accept, such as inf, nan and
// 1e9. The Edge cases fix where an edge may stand: as a height, but not as an x or a duration, and
// with one sign followed by an offset in range.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedScript,
    testing::Values(BadLine{"NoTime", "0.1 tap 1 2\nwiggle\n", "line 2: wants a time"},
                    BadLine{"UnknownGesture", "0.1 wiggle 1 2\n", "line 1: unknown gesture"},
                    BadLine{"TooFewNumbers", "0.1 tap 1\n", "tap wants 2 numbers"},
                    BadLine{"TooManyWords", "0.1 quit now\n", "quit wants 0 numbers"},
                    BadLine{"NegativeTime", "-1 tap 1 2\n", "is not seconds"},
                    BadLine{"EndlessTime", "inf tap 1 2\n", "is not seconds"},
                    BadLine{"NotANumber", "0 tap 1 nan\n", "not a usable number"},
                    BadLine{"FarOffScreen", "0 tap 1 1e9\n", "not a usable number"},
                    BadLine{"EdgeNotAWord", "0 tap 1 Top_1+5\n", "not a usable number"},
                    BadLine{"EdgeWithoutOffset", "0 tap 1 top-\n", "not a usable number"},
                    BadLine{"EdgeOffsetFarOff", "0 tap 1 top-1e9\n", "not a usable number"},
                    BadLine{"EdgeSignedTwice", "0 tap 1 top+-5\n", "not a usable number"},
                    BadLine{"EdgeAcross", "0 tap top-5 100\n", "not a usable number"},
                    BadLine{"EdgeAsDuration", "0 drag 1 2 3 4 top\n", "not a usable number"},
                    BadLine{"NegativeDuration", "0 drag 1 2 3 4 -1\n", "duration"},
                    BadLine{"NegativeGap", "0 pinch 1 2 -5 4 1\n", "cannot be negative"},
                    BadLine{"ScreenshotWithoutName", "0 screenshot\n", "screenshot wants a name"},
                    BadLine{"ScreenshotOutsideItsFolder", "0 screenshot ../x\n", "screenshot wants a name"},
                    BadLine{"ScreenshotWithTwoNames", "0 screenshot a b\n", "screenshot wants a name"}),
    testing::PrintToStringParamName());

TEST(InputScript, ManyGesturesAndHugeFilesAreRefused) {
    std::string many;
    // One more than the limit. Mouse taps do not count as fingers, so it is the number of gestures
    // that is refused here and not the fingers held at once.
    for (int i = 0; i < 10001; ++i) {
        many += "0 tap 1 1\n";
    }
    EXPECT_NE(ParseInputScript(many).error.find("more than 10000"), std::string::npos);
    EXPECT_NE(LoadInputScript("/nonexistent/script.txt").error.find("cannot read"), std::string::npos);
    // A folder would read as an empty script.
    EXPECT_NE(LoadInputScript(std::filesystem::temp_directory_path()).error.find("cannot read"),
              std::string::npos);
}

// A script is outside input: a thousand pinches at once would hold every frame they last.
TEST(InputScript, NoMoreThanTenFingersAreDownAtOnce) {
    struct Case {
        const char* name;
        std::string script;
        const char* error;  // empty when the script is taken
    };
    const auto repeated = [](const std::string& line, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += line;
        }
        return text;
    };
    // A pinch counts as two fingers, so five make exactly 10 and the sixth line goes over. A touch
    // counts as one, so the eleventh line is refused. The swipe lasts from 0 to 3 seconds and is
    // still down when ten touches land at 1, which makes eleven. Fifty touches a second apart
    // never add up, since each has let go before the next.
    const Case cases[] = {
        {"five pinches together", repeated("1 pinch 500 500 100 200 1\n", 5), ""},
        {"six pinches together", repeated("1 pinch 500 500 100 200 1\n", 6), "line 6: more than 10 fingers"},
        {"eleven touches on one frame", repeated("2 touch 1 1\n", 11), "line 11: more than 10 fingers"},
        {"a swipe held over ten touches", "0 swipe 1 1 5 5 3\n" + repeated("1 touch 1 1\n", 10),
         "more than 10 fingers"},
        {"touches one after another",
         [] {
             std::string text;
             for (int i = 0; i < 50; ++i) {
                 text += std::to_string(i) + " touch 1 1\n";
             }
             return text;
         }(),
         ""},
        {"mouse taps are no fingers", repeated("1 tap 1 1\n", 50), ""},
    };
    for (const Case& c : cases) {
        const ParsedInputScript parsed = ParseInputScript(c.script);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(parsed.error.empty()) << c.name << ": " << parsed.error;
        } else {
            EXPECT_TRUE(parsed.actions.empty()) << c.name;
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.name << ": " << parsed.error;
        }
    }
}

// Parses the script and plays it through one InputReplay, so state carries over from frame to
// frame. The times must be given in ascending order; entry i of the result holds the events of
// frames[i].
std::vector<std::vector<ScriptEvent>> Replay(const char* script, const std::vector<float>& frames) {
    InputReplay replay(ParseInputScript(script).actions);
    std::vector<std::vector<ScriptEvent>> out;
    for (float now : frames) {
        out.push_back(replay.Advance(now));
    }
    return out;
}

// A tap has no length of its own: pressed on the frame at 0.5, it is released on the next one,
// whenever that comes, so that the press is seen for a whole frame.
TEST(InputReplay, ATapLetsGoOnTheNextFrame) {
    const auto frames = Replay("0.5 tap 10 20\n", {0.4f, 0.5f, 0.6f, 0.7f});
    EXPECT_TRUE(frames[0].empty());
    EXPECT_EQ(frames[1], (std::vector<ScriptEvent>{{E::MouseDown, 1, {10, 20}}}));
    EXPECT_EQ(frames[2], (std::vector<ScriptEvent>{{E::MouseUp, 1, {10, 20}}}));
    EXPECT_TRUE(frames[3].empty());
}

TEST(InputReplay, AScreenshotIsAskedForOnceWithItsName) {
    const auto frames = Replay("0.5 screenshot stage_0\n", {0.4f, 0.5f, 0.6f});
    EXPECT_TRUE(frames[0].empty());
    // A screenshot belongs to no pointer, so its id is 0 and its position empty; the name travels
    // with the event.
    EXPECT_EQ(frames[1],
              (std::vector<ScriptEvent>{{E::Screenshot, 0, {}, ScriptAction::Kind::Screenshot, "stage_0"}}));
    EXPECT_TRUE(frames[2].empty());
}

TEST(InputReplay, ADragMovesEveryFrameAndEndsWhereItWasSent) {
    // The swipe runs from 1 to 2 seconds, so at 1.25 a quarter of the way is done and x is 25. The
    // frame at 2.5 comes after the end: the finger is held to x = 100 rather than 150, and moves
    // there before it lifts.
    const auto frames = Replay("1 swipe 0 0 100 0 1\n", {1.0f, 1.25f, 1.5f, 2.5f, 3.0f});
    EXPECT_EQ(frames[0], (std::vector<ScriptEvent>{{E::FingerDown, 1, {0, 0}}}));
    EXPECT_EQ(frames[1], (std::vector<ScriptEvent>{{E::FingerMove, 1, {25, 0}}}));
    EXPECT_EQ(frames[2], (std::vector<ScriptEvent>{{E::FingerMove, 1, {50, 0}}}));
    EXPECT_EQ(frames[3],
              (std::vector<ScriptEvent>{{E::FingerMove, 1, {100, 0}}, {E::FingerUp, 1, {100, 0}}}));
    EXPECT_TRUE(frames[4].empty());
}

// A script written on the 1920-high screen taps the same bar, card or list on a taller one, out of its
// safe bands; a plain height stays where it was.
TEST(InputReplay, AHeightFromAnEdgeLandsThatFarFromItOnAnyScreen) {
    struct Case {
        const char* y;
        ScriptScreen screen;
        float lands;
    };
    const ScriptScreen plain = ScreenEdges(1920, 0, 0);
    // Heights count up from the bottom. With bands of 90 above and 60 below, top is 2340 - 90 =
    // 2250 and bottom is 60, so top-85 lands at 2165 and bottom+95 at 155. The middle is that of
    // the whole screen, 1170, and ignores the bands.
    ScriptScreen tall = ScreenEdges(2340, 90, 60);
    // Edges are looked up by name, so a screen can add its own: monitor+74 gives 400 + 74 = 474.
    tall.edges["monitor"] = 400;
    for (const Case& c : {Case{"300", plain, 300}, Case{"300", tall, 300}, Case{"top-85", plain, 1835},
                          Case{"top-85", tall, 2165}, Case{"top", tall, 2250}, Case{"bottom+95", plain, 95},
                          Case{"bottom+95", tall, 155}, Case{"middle+100", plain, 1060},
                          Case{"middle-90", tall, 1080}, Case{"monitor+74", tall, 474},
                          Case{"monitor+74", plain, 74}}) {  // an edge the screen lacks: from the bottom
        InputReplay replay(ParseInputScript(std::string("0 touch 540 ") + c.y + "\n").actions);
        EXPECT_EQ(replay.Advance(0, c.screen), (std::vector<ScriptEvent>{{E::FingerDown, 1, {540, c.lands}}}))
            << c.y;
    }
}

TEST(InputReplay, EachEndOfADragAndAPinchsCentreKeepTheirOwnEdge) {
    const ScriptScreen tall = ScreenEdges(2340, 90, 60);
    // The swipe starts at 60 + 20 = 80 and ends at 2250 - 10 = 2240, each end from its own edge.
    // Fingers of gestures that overlap need different ids: the swipe has 1, the pinch 3 and 4.
    InputReplay replay(
        ParseInputScript("0 swipe 100 bottom+20 200 top-10 1\n0 pinch 500 middle 100 300 1\n").actions);
    EXPECT_EQ(replay.Advance(0, tall), (std::vector<ScriptEvent>{{E::FingerDown, 1, {100, 80}},
                                                                 {E::FingerDown, 3, {450, 1170}},
                                                                 {E::FingerDown, 4, {550, 1170}}}));
    // Events stay grouped by gesture, and within a pinch both fingers make their last move before
    // either lifts.
    EXPECT_EQ(replay.Advance(1, tall), (std::vector<ScriptEvent>{{E::FingerMove, 1, {200, 2240}},
                                                                 {E::FingerUp, 1, {200, 2240}},
                                                                 {E::FingerMove, 3, {350, 1170}},
                                                                 {E::FingerMove, 4, {650, 1170}},
                                                                 {E::FingerUp, 3, {350, 1170}},
                                                                 {E::FingerUp, 4, {650, 1170}}}));
}

TEST(InputReplay, APinchPutsTwoFingersDownAndSpreadsThem) {
    // Each finger stands half the gap from the centre, along x only: a gap of 100 gives 450 and
    // 550, 200 at half time gives 400 and 600, and 300 at the end gives 350 and 650. The quit at
    // the same time follows the pinch's events and does not cut the pinch short.
    InputReplay replay(ParseInputScript("0 pinch 500 500 100 300 1\n0 quit\n").actions);
    EXPECT_EQ(replay.Advance(0), (std::vector<ScriptEvent>{{E::FingerDown, 1, {450, 500}},
                                                           {E::FingerDown, 2, {550, 500}},
                                                           {E::System, 0, {}, ScriptAction::Kind::Quit}}));
    EXPECT_EQ(replay.Advance(0.5f),
              (std::vector<ScriptEvent>{{E::FingerMove, 1, {400, 500}}, {E::FingerMove, 2, {600, 500}}}));
    // Every action has begun by now, but the replay is not finished while fingers are still down.
    EXPECT_FALSE(replay.Finished());
    EXPECT_EQ(replay.Advance(1), (std::vector<ScriptEvent>{{E::FingerMove, 1, {350, 500}},
                                                           {E::FingerMove, 2, {650, 500}},
                                                           {E::FingerUp, 1, {350, 500}},
                                                           {E::FingerUp, 2, {650, 500}}}));
    EXPECT_TRUE(replay.Finished());
}

}  // namespace
}  // namespace engine::sdl
