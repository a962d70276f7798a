#pragma once

#include "app/ui/OrvelUI.h"

namespace gb {

/// Covers the screen between the tutorial's first two matches.
class LoadingTransition : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, loadingText);

    void Init() override;

private:
    Handle<Text> loadingText;
};

}  // namespace gb
