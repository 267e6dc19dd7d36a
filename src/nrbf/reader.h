#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "nrbf/graph.h"
#include "nrbf/result.h"

namespace engine::nrbf {

// Member values and array elements one stream may make together. Each takes a byte of input at least,
// except a null run, which stands for many in a few bytes; a save holds a few thousand.
inline constexpr std::size_t kMaxValues = std::size_t{1} << 20;

// Reads one graph: a header, records, MessageEnd, and nothing after it. Every count, length, type and
// reference is checked against the bytes left and against what the record declares; references may
// point forward or back, classes may reuse earlier metadata, libraries may be declared anywhere before
// their first use. The first fault found is returned with its byte offset. What the reader builds grows
// linearly with the input (plus at most kMaxValues values), and it never reads past the input.
//
// Beyond the format, a graph must be free of reference cycles and no deeper than kMaxDepth, so that
// whatever walks it ends; the game's save has neither.
Result<Graph> Read(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
