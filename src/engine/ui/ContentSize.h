#pragma once

namespace gb {

/// For a component that knows how much room it would like, in canvas units. See ContentFitter.
class ContentSize {
public:
    virtual float PreferredWidth() = 0;
    /// At its present width.
    virtual float PreferredHeight() = 0;

protected:
    ~ContentSize() = default;
};

}  // namespace gb
