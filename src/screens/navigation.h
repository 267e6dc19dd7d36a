#pragma once

#include "audio/sound_manager.h"
#include "engine/widgets/button.h"
#include "market/market_item_manager.h"
#include "ui/panel_manager.h"
#include "ui/triange_btn_manager.h"

namespace game {

// How buttons move between the panels of the scroll area, and how the tabs mark where the player is:
// a triangle on a section's own panel, a glow while one of its item lists is open. Every panel but the
// market's restores the scroll area that the market shrinks for its sell slider. Every move clicks.
class Navigation {
  public:
    Navigation(PanelManager& panels, TriangeBtnManager& markers, SoundManager& sounds)
        : panels_(panels), markers_(markers), sounds_(sounds) {}

    void ToSection(engine::Button& button, int panel, int tab) const;
    void ToList(engine::Button& button, int panel, int tab) const;
    // The market opens on the ores, so that an ore opened meanwhile has its row.
    void ToMarket(engine::Button& button, MarketItemManager& listing, int tab) const;
    // After a kind button has changed the rows, the listing panel takes their height.
    void RefitMarket(engine::Button& kindButton) const;
    SoundManager& Sounds() const { return sounds_; }

  private:
    void ToPanel(engine::Button& button, int panel) const;

    PanelManager& panels_;
    TriangeBtnManager& markers_;
    SoundManager& sounds_;
};

}  // namespace game
