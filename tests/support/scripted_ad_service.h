#pragma once

#include <string>
#include <vector>

#include "services/advertising_service.h"

namespace testing_support {

// Writes down the calls the game makes, and answers readiness as told.
class ScriptedAdService : public engine::AdvertisingService {
  public:
    std::vector<std::string> calls;
    engine::AdOptions options;
    std::string appKey;
    bool loaded = false;
    // The one placement that allows a show now, whether a video is loaded or not.
    std::string showablePlacement = "default";

    void SetOptions(const engine::AdOptions& o) override {
        options = o;
        calls.push_back("options");
    }
    void Subscribe(engine::AdListener&) override { calls.push_back("subscribe"); }
    void Unsubscribe(const engine::AdListener&) override { calls.push_back("unsubscribe"); }
    void Initialize(const std::string& key, std::uint32_t kinds) override {
        appKey = key;
        calls.push_back("initialize " + std::to_string(kinds));
    }
    bool IsLoaded(engine::AdKind) const override { return loaded; }
    bool CanShow(engine::AdKind, const std::string& placement) const override {
        return placement == showablePlacement;
    }
    void Show(engine::AdKind kind, const std::string& placement) override {
        calls.push_back("show " + std::to_string(kind) + " " + placement);
    }
    void Destroy(engine::AdKind kind) override { calls.push_back("destroy " + std::to_string(kind)); }
};

}  // namespace testing_support
