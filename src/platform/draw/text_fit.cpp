/*
 * Bounds how much text a box can need before anything is measured. A character budget comes from
 * the box and the text size, and the text is cut to it at a UTF-8 character boundary. The words
 * and first letters picked here let RenderFitted test whether a size would break a word.
 */
#include "platform/draw/text_fit.h"

#include <algorithm>

namespace engine {

namespace {

// Text in a box that does not wrap (a width of 0) is given rows as long as this.
constexpr std::size_t kUnwrappedRowGlyphs = 1024;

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
        // The last word has no separator after it: npos is brought down to the text's end.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    // Stable, so among words of equal byte length the earlier comes first.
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

std::size_t MostVisibleCharacters(int pixelSize, const TextBox& box) {
    // A log is never drawn smaller; anything else can be drawn at half its size.
    const int shown = box.overflow == TextLabel::Overflow::DropOldestLines ? pixelSize : pixelSize / 2;
    const auto smallest = static_cast<std::size_t>(std::max(1, shown));
    // The extra one allows for a partly visible row. A shrinking text of size 20 in a box 100 wide
    // and 50 high has smallest 10, 6 rows of 41 glyphs, so 246 characters.
    const std::size_t rows = static_cast<std::size_t>(std::max(0, box.maxHeight)) / smallest + 1;
    const std::size_t glyphsPerRow =
        box.wrapWidth > 0 ? static_cast<std::size_t>(box.wrapWidth) * 4 / smallest + 1 : kUnwrappedRowGlyphs;
    return rows * glyphsPerRow;
}

std::string_view VisiblePart(const std::string& text, int pixelSize, const TextBox& box) {
    const std::size_t most = MostVisibleCharacters(pixelSize, box);
    // Bytes are never fewer than characters, so a text this short needs no counting.
    if (box.maxHeight <= 0 || text.size() <= most) {
        return text;
    }
    // Counted in whole characters, from the end the box shows.
    std::size_t characters = 0;
    if (box.overflow == TextLabel::Overflow::DropOldestLines) {
        std::size_t start = text.size();
        while (start > 0 && characters < most) {
            --start;
            // Going backwards, a character counts at its lead byte, so the cut lands there.
            characters += IsContinuationByte(text[start]) ? 0 : 1;
        }
        return std::string_view(text).substr(start);
    }
    std::size_t end = 0;
    // Continuation bytes pass even once the budget is spent, keeping the last character whole.
    while (end < text.size() && (characters < most || IsContinuationByte(text[end]))) {
        characters += IsContinuationByte(text[end]) ? 0 : 1;
        ++end;
    }
    return std::string_view(text).substr(0, end);
}

}  // namespace engine
