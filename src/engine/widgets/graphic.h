#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/picture.h"

namespace engine {

// Something drawn in a rectangle: a colour and whether pointer hits stop on it.
class Graphic : public Behaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillOrigin { Left, Bottom };

    PictureRef picture;
    MaterialRef material;  // null: the default drawing
    Type type = Type::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;  // 0..1, for Filled images
    bool preserveAspect = false;

    // Setting the picture it already shows leaves the shared picture's count alone: widgets that
    // restate their picture every frame would otherwise pay two atomic updates each time.
    void SetPicture(const PictureRef& shown) {
        if (picture != shown) {
            picture = shown;
        }
    }
    void SetFillAmount(float amount) { fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
};

class TextLabel : public Graphic {
  public:
    enum class Align { Left, Center, Right };
    // Text wrapped to its rectangle's width that is still too tall (or has a word too wide) for the
    // rectangle: it shrinks, down to half its size, until it fits; a log whose newest line is its last
    // leaves its oldest lines out instead.
    enum class Overflow { Shrink, DropOldestLines };

    TextLabel() { raycastTarget = false; }

    std::string text;
    Color faceColor = Color::White();  // multiplied with color when drawn
    float fontSize = 36;
    Align alignment = Align::Center;
    bool bold = false;
    Overflow overflow = Overflow::Shrink;
};

}  // namespace engine
