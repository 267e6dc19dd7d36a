// Feeds the game what the save reader accepts: a record decoded from outside bytes is the save the
// shipped game starts from. It plays frames, goes away and back, stalls and quits; whatever the record
// held, the money stays a number and no stock goes below zero, and what the game saved reads back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "content/game_content.h"
#include "core/storage.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/save_file.h"
#include "persistence/user_data_nrbf.h"
#include "screens/game_scene.h"
#include "support/memory_save_folder.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void RequireSoundState(const game::Storage& store) {
    Require(std::isfinite(store.GetMoney()));
    for (const auto* list : {&store.GetAllOre(), &store.GetAllAlloy(), &store.GetAllSimpleProducts(),
                             &store.GetAllSmartProducts()}) {
        for (const engine::SceneObject* object : *list) {
            Require(object->GetComponent<game::BaseEntity>()->GetCurrentCount() >= 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WarmUpTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    Require(load.IsUsable());
    const std::span<const std::uint8_t> bytes(data, size);
    if (game::DecodeUserData(bytes).status != game::DecodeStatus::Decoded) {
        return 0;
    }
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    fuzzing::MemorySaveFolder folder;
    folder.Put(bytes);
    {
        const std::unique_ptr<engine::Engine> engine = folder.MakeEngine();
        const game::GameScene scene = game::BuildGameScene(*engine, load.content);
        RequireSoundState(*scene.storage);
        engine->RunFrames(20, 0.5f);
        engine->SendBackground();
        engine->SendForeground();
        engine->SendTimeSkipped(30);
        engine->RunFrames(20, 0.5f);
        RequireSoundState(*scene.storage);
        engine->SendQuit();
    }
    Require(game::DecodeUserData(folder.Saved()).status == game::DecodeStatus::Decoded);
    return 0;
}
