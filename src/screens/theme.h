#pragma once

#include "engine/math.h"

// The look of the whole interface: a dark workshop with a warm accent. Sizes are design units of the
// portrait screen, 1080 × 1920, which is what the scene is built for; ScreenFit lays it out again on a
// taller or shorter screen of the same width.
namespace game::theme {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;
inline constexpr float kTallestScreenHeight = kScreenWidth * 21 / 9;  // a 9:21 phone's

// The screen from top to bottom.
inline constexpr float kTopBarHeight = 170;
inline constexpr float kHeaderHeight = 90;
inline constexpr float kTabsHeight = 190;
inline constexpr float kMonitorHeight = 110;
// A taller screen gives the monitor a tenth of its extra room, up to two more lines of messages.
inline constexpr float kMonitorShare = 0.1f;
inline constexpr float kMonitorGrowth = 60;
inline constexpr float kScrollTop = kTopBarHeight + kHeaderHeight;
inline constexpr float kScrollHeight = kScreenHeight - kScrollTop - kTabsHeight - kMonitorHeight;
// The viewing area of the tallest screen, which the map covers whatever the screen.
inline constexpr float kTallestScrollHeight =
    kTallestScreenHeight - kScrollTop - kTabsHeight - kMonitorHeight - kMonitorGrowth;
// What the scroll area gives up on the 1920 screen while the market shows its kinds and the sell
// slider; the kinds stay this far above the monitor on any screen.
inline constexpr float kSellStripHeight = kScrollHeight * 0.15f;

inline constexpr float kRowWidth = 1030;
inline constexpr float kGap = 16;

inline constexpr engine::Color kBar{0.09f, 0.10f, 0.13f, 0.96f};
inline constexpr engine::Color kPanel{0.17f, 0.19f, 0.24f, 1};
inline constexpr engine::Color kRow{0.21f, 0.23f, 0.29f, 1};
inline constexpr engine::Color kRowDark{0.13f, 0.14f, 0.18f, 1};
inline constexpr engine::Color kAccent{0.98f, 0.66f, 0.22f, 1};
inline constexpr engine::Color kAccentDark{0.55f, 0.33f, 0.10f, 1};
inline constexpr engine::Color kSteel{0.42f, 0.58f, 0.78f, 1};
inline constexpr engine::Color kText{0.93f, 0.93f, 0.95f, 1};
inline constexpr engine::Color kMutedText{0.60f, 0.63f, 0.70f, 1};
inline constexpr engine::Color kShortColor{0.96f, 0.38f, 0.32f, 1};  // a price or count that falls short
inline constexpr engine::Color kDim{0.02f, 0.02f, 0.04f, 0.72f};     // behind overlays
inline constexpr engine::Color kLineUnlit{0.98f, 0.66f, 0.22f, 0.12f};

// A section button reads as not usable yet until its list has something in it.
inline constexpr float kLockedCaptionAlpha = 0.35f;

inline constexpr float kTitleSize = 52;
inline constexpr float kTextSize = 38;
inline constexpr float kSmallSize = 30;
inline constexpr float kTinySize = 24;

}  // namespace game::theme
