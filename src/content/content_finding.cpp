/*
 * Turns findings into text: an empty field drops its dot as well, and a list gives one line per
 * finding, or an empty string when there are none.
 */
#include "content/content_finding.h"

namespace game {

std::string ContentFinding::Text() const {
    std::string text = source + ": " + entry;
    if (!field.empty()) {
        text += "." + field;
    }
    return text + ": " + message;
}

std::string ElementName(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string DescribeFindings(const ContentFindings& findings) {
    std::string text;
    for (const auto& finding : findings) {
        text += finding.Text();
        text += '\n';
    }
    return text;
}

}  // namespace game
