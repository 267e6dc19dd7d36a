/*
 * Keeps the player's copy of a file next to the data folder, under one fixed name. Give replaces
 * the earlier copy and Take reads it back, both through the FileSystem passed in, which must
 * outlive this object.
 */
#include "engine/files/file_exchange.h"

#include <filesystem>

namespace engine {

namespace {

std::string BesideFolder(const std::string& dataFolder) {
    std::filesystem::path folder = std::filesystem::path(dataFolder).lexically_normal();
    // "/games/data/" has an empty last part, so one step up gives "/games/data"; the parent taken
    // below is then "/games" in either spelling.
    if (!folder.has_filename()) {
        folder = folder.parent_path();  // a trailing slash
    }
    return (folder.parent_path() / FileBesideFolder::kFileName).string();
}

}  // namespace

FileBesideFolder::FileBesideFolder(FileSystem& files, const std::string& dataFolder)
    : files_(files), path_(BesideFolder(dataFolder)) {}

GivenFile FileBesideFolder::Give(std::span<const std::uint8_t> bytes) {
    // An earlier copy, or a link someone put there, goes first: the new file is made there or not at all.
    if (PathKind kind = PathKind::Nothing; files_.Look(path_, kind).ok() && kind != PathKind::Nothing) {
        // The result is not needed: if the old entry stays, CreateDurably refuses to write over it
        // and reports that.
        files_.Remove(path_);
    }
    if (const IoStatus written = files_.CreateDurably(path_, bytes); !written.ok()) {
        return {{}, written.error};
    }
    return {path_, {}};
}

void FileBesideFolder::Take(std::size_t maxBytes, std::function<void(BroughtFile)> brought) {
    BroughtFile file;
    PathKind kind = PathKind::Nothing;
    if (const IoStatus looked = files_.Look(path_, kind); !looked.ok()) {
        file.error = looked.error;
    } else if (kind == PathKind::Nothing) {
        file.error = "there is no " + path_;
    } else if (const IoStatus read = files_.Read(path_, maxBytes, file.bytes); !read.ok()) {
        file.error = read.error;
    }
    // Called exactly once, before Take returns, on failure too; the error text then says why.
    brought(std::move(file));
}

}  // namespace engine
