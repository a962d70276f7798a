#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gb {

class Graphic;
class SceneObject;

/// What lies at a point of the screen, in screen pixels. Masks hide what is outside them, and a group that does not
/// block the pointer hides all below it. Alpha plays no part.
class HitTest {
public:
    /// The topmost object that catches the pointer there, or null.
    static SceneObject* At(Vec2 point);
    /// Whether a press there would land on the object or on something below it in the tree.
    static bool Reaches(const SceneObject* object, Vec2 point);
};

}  // namespace gb
