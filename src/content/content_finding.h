#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One fault in the content files: where it is (file, entry, field) and what is wrong with it.
struct ContentFinding {
    std::string source;  // "catalogue.json"
    std::string entry;   // "Steel", "entities[4]", "Alloy line"
    std::string field;   // "ingredientCount"; empty when the entry as a whole is at fault
    std::string message;

    // "catalogue.json: Steel.ingredientCount: has 1 value but ingredients has 2"
    std::string Text() const;
};

using ContentFindings = std::vector<ContentFinding>;

// How a finding names an element of a list field: "ingredients[2]".
std::string ElementName(std::string_view field, std::size_t index);

// Every finding on its own line, for the start-up refusal.
std::string DescribeFindings(const ContentFindings& findings);

}  // namespace game
