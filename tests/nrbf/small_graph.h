#pragma once

#include <string>

#include "nrbf/dotnet_types.h"
#include "nrbf/graph.h"

namespace engine::nrbf::testing {

inline const std::string kLibrary = "Demo";
inline const EnumType kKind{"Demo.Kind", kLibrary};
inline const std::string kMscorlib(kSystemLibrary);
inline const std::string kSingleList =
    "System.Collections.Generic.List`1[[System.Single, " + kMscorlib + "]]";
inline const std::string kKindList = "System.Collections.Generic.List`1[[Demo.Kind, Demo]]";
inline const std::string kMap =
    "System.Collections.Generic.Dictionary`2[[Demo.Kind, Demo],[System.Single, " + kMscorlib + "]]";
inline const std::string kComparer = "System.Collections.Generic.EnumEqualityComparer`1[[Demo.Kind, Demo]]";
inline const std::string kPair =
    "System.Collections.Generic.KeyValuePair`2[[Demo.Kind, Demo],[System.Single, " + kMscorlib + "]]";

// Local time, ticks 638000000000000000: the kind (2) sits in the top two bits of the word.
inline const DateTime kWhen(638'000'000'000'000'000, DateTimeKind::Local);

// A small graph with one of each layout the save uses: every primitive, a string used twice, enums,
// a null, a List`1 of Single, a List`1 of an enum and a Dictionary`2 from the enum to Single.
Graph SmallGraph();

}  // namespace engine::nrbf::testing
