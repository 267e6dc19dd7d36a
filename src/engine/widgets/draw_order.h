#pragma once

#include <vector>

namespace engine {

class Scene;
class SceneObject;

// Roots are drawn by their canvas's sorting order (roots without a canvas count as 0), ties in scene
// order; within a root, each object before its children and children in order. Later is on top.
std::vector<SceneObject*> RootsInDrawOrder(const Scene& scene);

// Whether the object's canvases draw it: every canvas on it or above it is switched on.
bool IsCanvasDrawn(const SceneObject& object);
// Product of the alphas of the canvas groups on the object and above it.
float GroupAlpha(const SceneObject& object);

}  // namespace engine
