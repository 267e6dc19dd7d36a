#pragma once

#include <string_view>

#include "content/content_finding.h"
#include "content/entity_template.h"

namespace game {

inline constexpr std::string_view kCatalogueFileName = "catalogue.json";

struct CatalogueParse {
    Catalogue catalogue;
    ContentFindings findings;
    // False when the text is not a JSON object at all; nothing else is worth checking then.
    bool isDocument = false;
};

// Reads the catalogue's JSON text. Entries whose type or kind cannot be read are left out and reported;
// the rest of the file is still read so that one run names every fault.
CatalogueParse ParseCatalogue(std::string_view text);

}  // namespace game
