#pragma once

#include <ostream>
#include <string>

namespace game {

// Exact prints the record as Record does and also fails a file that is not byte for byte what the game
// writes for the record it holds (a save written by another build of the game, the browser's among them).
enum class InspectView { Record, Graph, Exact };

// The save inspector's work: prints the save at `path` as JSON on `out` or, with InspectView::Graph, the
// object graph of any MS-NRBF file. A file that cannot be used gets one line on `err` saying where (the
// byte offset) and why. Returns the exit code: 0 printed, 1 damaged or not a save, 2 not readable.
int InspectSaveFile(const std::string& path, InspectView view, std::ostream& out, std::ostream& err);

}  // namespace game
