#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/files/file_system.h"

namespace game::testing {

// Files in memory, with faults to inject. A crash cuts the write off after a number of bytes and
// leaves the device dead: every later call fails, as nothing runs after a real crash.
class MemoryFileSystem final : public engine::FileSystem {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::optional<std::size_t> crashAfterBytes;
    std::optional<int> crashAfterRenames;  // the device dies at the rename after this many
    bool failRead = false;
    bool failCreate = false;  // no new file can be made (a read-only folder, a quota); the rest works on
    bool failRename = false;
    std::set<std::string> failRenameTo;  // renames onto these names fail
    bool failSyncFolder = false;
    bool unsearchable = false;
    std::set<std::string> stuck;  // names that cannot be removed, as a folder with files in it  // the folder
                                  // cannot be searched: nothing can be looked for in it

    engine::IoStatus Look(const std::string& path, engine::PathKind& kind) override {
        kind = !files.contains(path)  ? engine::PathKind::Nothing
               : stuck.contains(path) ? engine::PathKind::Other
                                      : engine::PathKind::File;
        if (unsearchable) {
            return {"look for " + path + ": Permission denied"};
        }
        return {};
    }

    engine::IoStatus List(const std::string& folder, std::vector<std::string>& names) override {
        names.clear();
        const std::string prefix = folder + "/";
        for (const auto& [path, bytes] : files) {
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
                names.push_back(path.substr(prefix.size()));
            }
        }
        return {};
    }

    engine::AppendStatus Append(const std::string& path, std::span<const std::uint8_t> bytes,
                                std::uint64_t maxBytes) override {
        auto& file = files[path];
        if (file.size() + bytes.size() > maxBytes) {
            return {engine::AppendStatus::Outcome::AtItsBound, path + " is at its bound"};
        }
        file.insert(file.end(), bytes.begin(), bytes.end());
        return {};
    }

    engine::IoStatus Read(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) override {
        const auto found = files.find(path);
        if (dead_ || failRead || found == files.end()) {
            return {"read " + path + ": failed"};
        }
        if (found->second.size() > maxBytes) {
            return {path + " is too large"};
        }
        bytes = found->second;
        return {};
    }

    engine::IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) override {
        if (dead_) {
            return {"write " + path + ": the device is gone"};
        }
        if (files.contains(path)) {
            return {"open " + path + ": File exists"};
        }
        if (failCreate) {
            return {"open " + path + ": Permission denied"};
        }
        auto& file = files[path];
        if (crashAfterBytes && *crashAfterBytes < bytes.size()) {
            file.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*crashAfterBytes));
            dead_ = true;
            return {"write " + path + ": cut off"};
        }
        file.assign(bytes.begin(), bytes.end());
        return {};
    }

    engine::IoStatus Rename(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (crashAfterRenames && (*crashAfterRenames)-- == 0) {
            dead_ = true;
        }
        if (dead_ || failRename || failRenameTo.contains(to) || found == files.end()) {
            return {"rename " + from + " to " + to + ": failed"};
        }
        if (stuck.contains(to)) {
            return {"rename " + from + " to " + to + ": Is a directory"};
        }
        auto content = std::move(found->second);
        files.erase(found);
        files[to] = std::move(content);
        if (stuck.erase(from) > 0) {
            stuck.insert(to);
        }
        return {};
    }

    engine::IoStatus Remove(const std::string& path) override {
        if (dead_ || stuck.contains(path) || files.erase(path) == 0) {
            return {"remove " + path + ": failed"};
        }
        return {};
    }

    engine::IoStatus SyncFolder(const std::string& folder) override {
        if (dead_ || failSyncFolder) {
            return {"fsync " + folder + ": failed"};
        }
        return {};
    }

  private:
    bool dead_ = false;
};

}  // namespace game::testing
