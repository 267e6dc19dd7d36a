#pragma once

#include <array>

namespace game {

// The content panels of the shared scroll area, by the index the panel switcher and the scene's
// buttons know them by.
enum PanelIndex : int {
    kMarketPanel,
    kOresPanel,
    kAlloysPanel,
    kAlloyListPanel,
    kPartsPanel,
    kProductsPanel,
    kPartListPanel,
    kProductListPanel,
    kMapPanel,
    kPanelCount,
};

// Each panel's scene object name and the header shown over it.
struct Panel {
    PanelIndex index;
    const char* name;
    const char* header;
};

inline constexpr std::array<Panel, kPanelCount> kPanels{{
    {kMarketPanel, "MarketPanel", "Resources"},
    {kOresPanel, "OresPanel", "Ores"},
    {kAlloysPanel, "AlloysPanel", "Alloys"},
    {kAlloyListPanel, "AlloyListPanel", "Select Item"},
    {kPartsPanel, "PartsPanel", "Parts"},
    {kProductsPanel, "ProductsPanel", "Products"},
    {kPartListPanel, "PartListPanel", "Select Item"},
    {kProductListPanel, "ProductListPanel", "Select Item"},
    {kMapPanel, "MapPanel", "Map"},
}};

static_assert(
    [] {
        for (int i = 0; i < kPanelCount; ++i) {
            if (kPanels[static_cast<std::size_t>(i)].index != i) {
                return false;
            }
        }
        return true;
    }(),
    "kPanels is listed in index order");

}  // namespace game
