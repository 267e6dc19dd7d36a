#pragma once

#include <string>

namespace game {

// ASCII letters in lower case, as the market writes names and units; other bytes stay as they are.
inline std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace game
