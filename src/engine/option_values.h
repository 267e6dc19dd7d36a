#pragma once

#include <string>
#include <string_view>

namespace engine {

// One command-line argument: `--name`, or `--name=value` with its value beside it.
struct OptionArgument {
    std::string name;
    std::string value;
    bool hasValue = false;
};
OptionArgument SplitOption(const std::string& argument);

// A whole number written in full, within int; anything else (letters, a number out of range) is refused.
bool ParseInt(std::string_view text, int& value);

}  // namespace engine
