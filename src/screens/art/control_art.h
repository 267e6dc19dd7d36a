#pragma once

#include "engine/widgets/picture.h"

namespace game::art {

// The pictures of the interface's own controls, made once and shared.
struct ControlArt {
    engine::PictureRef panel;  // rounded rectangle, drawn sliced
    engine::PictureRef pill;   // fully rounded ends, for buttons and bars
    engine::PictureRef circle;
    engine::PictureRef triangle;  // tab marker, pointing up
    engine::PictureRef glow;      // soft spot behind a tab
    engine::PictureRef speaker;
    engine::PictureRef speakerOff;
    engine::PictureRef note;
    engine::PictureRef noteOff;
    engine::PictureRef lightning;  // time booster
    engine::PictureRef coins;      // money booster
    engine::PictureRef tune;       // settings
    engine::PictureRef reel;       // a video playing
    engine::PictureRef cross;      // close
    engine::PictureRef plus;       // open a slot, zoom in
    engine::PictureRef minus;      // zoom out
    engine::PictureRef lock;
    engine::PictureRef pickaxe;      // ores tab
    engine::PictureRef scales;       // market tab
    engine::PictureRef splash;       // start-up screen emblem
    engine::PictureRef ingot;        // alloys tab
    engine::PictureRef nut;          // parts tab
    engine::PictureRef crate;        // products tab
    engine::PictureRef map;          // invention map tab
    engine::PictureRef arrowUp;      // mine upgrade
    engine::PictureRef swap;         // change a placed item
    engine::PictureRef dashedPanel;  // an empty factory slot, drawn sliced
    // Pictures drawn in their own colours rather than tinted.
    engine::PictureRef upgradeReady;    // upgrade button face when affordable
    engine::PictureRef upgradeBlocked;  // and when not
    engine::PictureRef nodeGlow;        // a ready, affordable node on the map
    engine::PictureRef nodeDone;        // a bought node
    engine::PictureRef background;      // the workshop wall behind everything
    engine::PictureRef noteBadge;       // music on, covering the switched-off note
    engine::PictureRef speakerBadge;    // sound effects on
};

const ControlArt& Controls();

// The splash's pictures, which the first frame shows, made without the rest of the controls'.
struct SplashArt {
    engine::PictureRef emblem;
    engine::PictureRef background;
};
const SplashArt& SplashPictures();

}  // namespace game::art
