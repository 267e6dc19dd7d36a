#include "platform/draw/text_fit.h"

#include <algorithm>

namespace engine {

namespace {

// Text in a box that does not wrap (a width of 0) is given rows as long as this.
constexpr std::size_t kUnwrappedRowGlyphs = 1024;
constexpr std::size_t kMostBytesPerGlyph = 4;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

}  // namespace

std::vector<std::string> LongestWords(const std::string& text, std::size_t count) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \n", at);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    words.resize(std::min(words.size(), count));
    return words;
}

std::string FirstLetter(const std::string& word) {
    std::size_t bytes = 1;
    while (bytes < word.size() && IsContinuationByte(word[bytes])) {
        ++bytes;
    }
    return word.substr(0, bytes);
}

std::size_t MostVisibleBytes(int pixelSize, const TextBox& box) {
    const auto smallest = static_cast<std::size_t>(std::max(1, pixelSize / 2));
    const std::size_t rows = static_cast<std::size_t>(std::max(0, box.maxHeight)) / smallest + 1;
    const std::size_t glyphsPerRow =
        box.wrapWidth > 0 ? static_cast<std::size_t>(box.wrapWidth) * 5 / smallest + 1 : kUnwrappedRowGlyphs;
    return rows * glyphsPerRow * kMostBytesPerGlyph;
}

std::string_view VisiblePart(const std::string& text, int pixelSize, const TextBox& box) {
    const std::size_t most = MostVisibleBytes(pixelSize, box);
    if (box.maxHeight <= 0 || text.size() <= most) {
        return text;
    }
    if (box.overflow == TextLabel::Overflow::DropOldestLines) {
        std::size_t start = text.size() - most;
        while (start < text.size() && IsContinuationByte(text[start])) {
            ++start;
        }
        return std::string_view(text).substr(start);
    }
    std::size_t end = most;
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return std::string_view(text).substr(0, end);
}

}  // namespace engine
