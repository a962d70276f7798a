/*
 * Gives the chosen sides the content's preferred size plus padding, or the source's present size
 * where it has no ContentSize. The final clamp to maxSize also holds for a side that is not
 * chosen.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ContentFitter);

void ContentFitter::Apply() {
    SceneObject& source = fitTo ? *fitTo : *Object();
    ContentSize* content = source.Get<ContentSize>();
    Vec2 size = Rect().Size();
    if (width) size.x = (content ? content->PreferredWidth() : source.Rect().Size().x) + padding.Total().x;
    if (height) size.y = (content ? content->PreferredHeight() : source.Rect().Size().y) + padding.Total().y;
    Resize(Rect(), glm::clamp(size, Vec2(0), maxSize));
}

}  // namespace gb
