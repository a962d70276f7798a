/*
 * Applies GB_COMPONENT to the shadow catcher and the sky.
 */
#include "engine/render/Scenery.h"

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ShadowCatcher);
GB_COMPONENT(Sky);

}  // namespace gb
