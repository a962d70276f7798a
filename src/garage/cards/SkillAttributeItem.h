#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Image;
class Text;

/// One row of the skill tooltip.
class SkillAttributeItem : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(attributeName, attributeStats, attributeIcon);

    Handle<Text> attributeName;
    Handle<Text> attributeStats;
    Handle<Image> attributeIcon;
};

}  // namespace gb
