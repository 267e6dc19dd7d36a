#pragma once

#include "engine/behaviour.h"

namespace engine {

// A surface drawn on its own; switching the behaviour off stops drawing it and hitting anything on it.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;
};

// Fades and gates a subtree: alpha multiplies its drawing, interactable gates its widgets, and
// blocksRaycasts decides whether pointer hits stop on it at all.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Hides what its children draw outside its rectangle, and pointer hits there.
class RectMask : public Behaviour {};

}  // namespace engine
