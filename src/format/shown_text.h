#pragma once

#include <optional>
#include <string>
#include <utility>

namespace game {

// What a label shows for a value, made again only when the value changes. Labels restate their
// numbers every frame, and formatting them afresh each time was a large part of a frame.
template <class Value, class Text = std::string>
class ShownText {
  public:
    // make turns value into the text; it must depend on nothing else, and values that compare equal
    // must make the same text.
    template <class Make>
    const Text& Of(const Value& value, Make&& make) {
        if (!(shownFor_.has_value() && *shownFor_ == value)) {
            text_ = std::forward<Make>(make)(value);
            shownFor_ = value;
        }
        return text_;
    }

  private:
    std::optional<Value> shownFor_;
    Text text_{};
};

}  // namespace game
