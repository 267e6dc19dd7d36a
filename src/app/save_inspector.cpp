// save_inspector [--graph | --exact] FILE: prints a save file as JSON, or says where and why it is damaged.

#include <iostream>
#include <string>
#include <string_view>

#include "persistence/save_report.h"

int main(int argc, char** argv) {
    game::InspectView view = game::InspectView::Record;
    // Doubles as the sign of a usable command line: empty after the loop means the usage text.
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--graph") {
            // Flags may stand before or after FILE, and the last one given wins.
            view = game::InspectView::Graph;
        } else if (arg == "--exact") {
            view = game::InspectView::Exact;
        } else if (path.empty() && !arg.starts_with("-")) {
            path = arg;
        } else {
            // An unknown flag or a second file name ends here. Without the break a later name
            // would fill the cleared path: "a -x b" would inspect b instead of printing the usage.
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr
            << "usage: save_inspector [--graph | --exact] FILE\n"
               "  prints the save FILE as JSON; with --graph, the object graph of any NRBF file; with "
               "--exact,\n"
               "  the save only if it is byte for byte what this game writes for the record it holds.\n"
               "  exit 0: printed; 1: damaged or not a save (where and why on stderr); 2: not readable\n";
        return 2;
    }
    return game::InspectSaveFile(path, view, std::cout, std::cerr);
}
