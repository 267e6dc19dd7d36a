/*
 * Offers the save as a browser download and brings a picked file back into the game. Taking a file
 * runs in steps the page drives: Take stores the callback and the size limit, Room lends a buffer
 * to fill, and Picked turns the outcome into bytes or an error and posts it to the engine. The
 * stored callback marks a request as open, so Room and Picked do nothing without one.
 */
#include "platform/web/browser_file_exchange.h"

#include <cstdio>
#include <utility>

#include "engine/date_time.h"
#include "platform/web/browser_calls.h"

namespace engine::web {

namespace {

std::string DownloadName() {
    const DateTime today = DateTime::Now();
    char name[64];
    std::snprintf(name, sizeof name, "IdleIndustry-save-%04d-%02d-%02d.dat", today.Year(), today.Month(),
                  today.Day());
    return name;
}

}  // namespace

GivenFile BrowserFileExchange::Give(std::span<const std::uint8_t> bytes) {
    const std::string name = DownloadName();
    if (industry_file_give(bytes.data(), static_cast<int>(bytes.size()), name.c_str()) == 0) {
        return {{}, "the browser refused the download"};
    }
    return {"your downloads, as " + name, {}};
}

void BrowserFileExchange::Take(std::size_t maxBytes, std::function<void(BroughtFile)> brought) {
    brought_ = std::move(brought);
    maxBytes_ = maxBytes;
    arriving_.clear();
    industry_file_take(static_cast<double>(maxBytes));
}

void BrowserFileExchange::Replaced() {
    industry_restart_when_stored();
}

std::uint8_t* BrowserFileExchange::Room(std::size_t size) {
    if (!brought_ || size > maxBytes_) {
        return nullptr;
    }
    // The page's pointer is good only until a later Room, Take or Picked resizes or empties this
    // buffer.
    arriving_.assign(size, 0);
    return arriving_.data();
}

void BrowserFileExchange::Picked(Pick pick, std::size_t size) {
    if (!brought_) {
        return;
    }
    BroughtFile file;
    switch (pick) {
        case Pick::Read:
            // The count must match the room given: 900 bytes reported for a room of 1000 become an
            // error, not a file with zeros at its end.
            if (size == arriving_.size()) {
                file.bytes = std::move(arriving_);
            } else {
                file.error = "the file changed while it was read";
            }
            break;
        case Pick::TooLarge:
            file.error = "the chosen file is far larger than a save";
            break;
        case Pick::Unreadable:
            file.error = "the browser could not read the chosen file";
            break;
    }
    arriving_.clear();
    // The page answers between frames; the game hears it within one, as it hears its services.
    engine_.Post([brought = std::exchange(brought_, {}), file = std::move(file)] { brought(file); });
}

}  // namespace engine::web
