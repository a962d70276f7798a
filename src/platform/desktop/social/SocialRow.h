#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gb {

class Image;
class Text;
class Toggle;
struct SocialAccount;

/// An account in a social dialog, which a tap ticks.
class SocialRow : public Component {
public:
    GB_FIELDS(tick, nameText, portrait, portraitBack);

    void Show(const SocialAccount& account);

    std::string accountId;
    Handle<Toggle> tick;

private:
    Handle<Text> nameText;
    Handle<Image> portrait;
    Handle<Image> portraitBack;
};

}  // namespace gb
