/*
 * Shared set-up for the benchmarks; where content, folder or save fails, it prints the reason and
 * exits with 1, so nothing is timed on a broken start.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>

#include "engine/files/file_system.h"
#include "persistence/save_file.h"

namespace bench {

const game::GameContent& ShippedContent() {
    // The lambda runs on the first call only; calling this before a timed loop keeps the load out
    // of the figures.
    static const game::GameContent content = [] {
        game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
        if (!load.IsUsable()) {
            std::fprintf(stderr, "The shipped content is faulty:\n%s\n",
                         game::DescribeFindings(load.findings).c_str());
            std::exit(1);
        }
        // A member is not moved implicitly on return, hence std::move.
        return std::move(load.content);
    }();
    return content;
}

DataFolder::DataFolder() : folder_(std::filesystem::current_path(), "bench-data-") {
    // An empty path means no folder was made; perror reads errno, so call nothing in between.
    if (Path().empty()) {
        std::perror("mkdtemp");
        std::exit(1);
    }
}

void WriteSave(const DataFolder& folder, const game::UserData& record) {
    engine::PosixFileSystem files;
    if (!game::SaveFile(files, folder.Path().string()).Save(record)) {
        std::fprintf(stderr, "The benchmark's save could not be written in %s\n", folder.Path().c_str());
        std::exit(1);
    }
}

}  // namespace bench
