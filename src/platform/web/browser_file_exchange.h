#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/files/file_exchange.h"

namespace engine::web {

// The player's copy of the save in a browser: a download, and a file the player picks on the page. The
// picked file's bytes reach the game on a later frame; a file larger than asked is refused unread.
class BrowserFileExchange final : public FileExchange {
  public:
    // What the page reports of a picked file.
    enum class Pick { Read = 0, TooLarge = 1, Unreadable = 2 };

    explicit BrowserFileExchange(Engine& engine) : engine_(engine) {}

    // The download is named after the day, so that copies kept on different days stay apart.
    GivenFile Give(std::span<const std::uint8_t> bytes) override;
    // The page's file picker; a second ask takes the place of one not answered yet.
    void Take(std::size_t maxBytes, std::function<void(BroughtFile)> brought) override;
    // The page starts again, from the storage once it holds what was brought.
    void Replaced() override;

    // The page's answer to the picker: room for a picked file's bytes (null when no file is asked for or
    // it is larger than asked), then what came of the pick, its bytes put in that room when Read.
    std::uint8_t* Room(std::size_t size);
    void Picked(Pick pick, std::size_t size);

  private:
    Engine& engine_;
    std::function<void(BroughtFile)> brought_;
    std::size_t maxBytes_ = 0;
    std::vector<std::uint8_t> arriving_;
};

}  // namespace engine::web
