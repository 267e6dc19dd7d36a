/*
 * Splits command-line arguments into name and value and reads whole numbers strictly.
 */
#include "engine/option_values.h"

#include <charconv>

namespace engine {

OptionArgument SplitOption(const std::string& argument) {
    if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
        // Cuts at the first '=': "--a=b=c" has the value "b=c", and "--a=" an empty one with
        // hasValue set.
        return {argument.substr(0, equals), argument.substr(equals + 1), true};
    }
    return {argument, "", false};
}

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

}  // namespace engine
