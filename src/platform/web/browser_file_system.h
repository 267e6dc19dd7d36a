#pragma once

#include "engine/files/file_system.h"

namespace engine::web {

// The data folder in the browser: files in Emscripten's file system, mounted on IndexedDB. Flushing a
// folder, the last step of every save, starts writing it to IndexedDB; the frame loop holds the next
// frame until that is done, so no action the player sees done is lost with the tab.
class BrowserFileSystem final : public FileSystem {
  public:
    IoStatus Look(const std::string& path, PathKind& kind) override { return files_.Look(path, kind); }
    IoStatus List(const std::string& folder, std::vector<std::string>& names) override {
        return files_.List(folder, names);
    }
    IoStatus Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) override {
        return files_.Read(path, maxBytes, bytes);
    }
    IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) override {
        return files_.CreateDurably(path, bytes);
    }
    AppendStatus Append(const std::string& path, std::span<const std::uint8_t> bytes,
                        std::uint64_t maxBytes) override {
        return files_.Append(path, bytes, maxBytes);
    }
    IoStatus Rename(const std::string& from, const std::string& to) override {
        return files_.Rename(from, to);
    }
    IoStatus Remove(const std::string& path) override { return files_.Remove(path); }
    IoStatus SyncFolder(const std::string& folder) override;

  private:
    PosixFileSystem files_;
};

}  // namespace engine::web
