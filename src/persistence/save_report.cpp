/*
 * Reads one file from disk and prints it as JSON, or explains on the error stream why it cannot.
 * After a size-limited read, the graph view stops at the NRBF object graph, while the other two go
 * on to decode a UserData. The exact view also encodes the decoded record again and compares the
 * bytes before anything is printed. Nothing is written to the file.
 */
#include "persistence/save_report.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/files/file_system.h"
#include "nrbf/graph_json.h"
#include "nrbf/reader.h"
#include "persistence/save_file.h"
#include "persistence/user_data_json.h"
#include "persistence/user_data_nrbf.h"

namespace game {

namespace {

// Empty when `bytes` are what the game writes for `record`, else where they part.
std::string DifferenceFromWritten(const std::vector<std::uint8_t>& bytes, const UserData& record) {
    const auto written = EncodeUserData(record);
    if (!written.ok()) {
        return "the game cannot write this record: " + written.error().Describe();
    }
    const std::vector<std::uint8_t>& ours = written.value();
    // The comparison stops at the end of the shorter side, so both iterators must be at their ends
    // for a match. A 100-byte file that is the start of a 120-byte record is reported as differing
    // from offset 100.
    const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), ours.begin(), ours.end());
    if (mine == bytes.end() && theirs == ours.end()) {
        return {};
    }
    return "not the bytes the game writes for this record: they differ from byte offset " +
           std::to_string(mine - bytes.begin()) + " (" + std::to_string(bytes.size()) + " bytes here, " +
           std::to_string(ours.size()) + " written)";
}

}  // namespace

int InspectSaveFile(const std::string& path, InspectView view, std::ostream& out, std::ostream& err) {
    engine::PosixFileSystem files;
    std::vector<std::uint8_t> bytes;
    // The file system does not follow links, as the game must not; a link named here by hand is meant.
    std::error_code noTarget;
    const std::filesystem::path target = std::filesystem::canonical(path, noTarget);
    // A path that cannot be resolved is read as it was given, so the read itself supplies the
    // error to print.
    if (const auto read = files.Read(noTarget ? path : target.string(), kMaxSaveFileBytes, bytes);
        !read.ok()) {
        err << read.error << "\n";
        return 2;
    }
    // This view never asks for a UserData, so a well-formed graph of some other type still prints.
    if (view == InspectView::Graph) {
        const auto graph = engine::nrbf::Read(bytes);
        if (!graph.ok()) {
            err << path << ": damaged at " << graph.error().Describe() << "\n";
            return 1;
        }
        out << engine::nrbf::GraphToJson(graph.value()).dump(2) << "\n";
        return 0;
    }
    const DecodedUserData decoded = DecodeUserData(bytes);
    switch (decoded.status) {
        case DecodeStatus::Decoded:
            // Checked before printing: a file that fails leaves the output stream empty.
            if (view == InspectView::Exact) {
                if (const std::string differs = DifferenceFromWritten(bytes, decoded.data);
                    !differs.empty()) {
                    err << path << ": " << differs << "\n";
                    return 1;
                }
            }
            out << UserDataToJson(decoded.data).dump(2) << "\n";
            return 0;
        case DecodeStatus::Empty:
            out << "null\n";
            err << path << ": holds no object, so the game starts a new one\n";
            return 0;
        case DecodeStatus::NotUserData:
            err << path << ": not a save: " << decoded.error.Describe() << "\n";
            return 1;
        case DecodeStatus::Damaged:
            break;
    }
    // Only the damaged status leaves the switch; the other cases have returned.
    err << path << ": damaged at " << decoded.error.Describe() << "\n";
    return 1;
}

}  // namespace game
