/*
 * Finds shipped files by walking up from the folder of the running executable, which Linux gives
 * as the target of the link /proc/self/exe.
 */
#include "engine/files/shipped_files.h"

namespace engine {

namespace {

constexpr int kFoldersUp = 2;

}  // namespace

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path FindShippedFile(const std::filesystem::path& relative) {
    std::filesystem::path folder = ProgramFolder();
    // From /a/b/c this tries /a/b/c, /a/b, then /a; an empty program folder ends it before any
    // lookup.
    for (int up = 0; up <= kFoldersUp && !folder.empty(); ++up, folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / "share" / "idle-industry" / relative;
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace engine
