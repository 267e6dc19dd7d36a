#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/graph.h"
#include "nrbf/result.h"

namespace engine::nrbf {

// Writes the graph as .NET's BinaryFormatter would: the header, the root, then each referenced object in
// the order it was first referenced. Strings go inline where first used and by reference after; value
// types go inline everywhere; a class seen before reuses its member list (ClassWithId); a library is
// declared just before the first record that names it; runs of nulls in arrays are packed. Fails on a
// graph that does not match its own declarations.
Result<std::vector<std::uint8_t>> Write(const Graph& graph);

}  // namespace engine::nrbf
