#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace gb {

class Collider;

/// Remembers which colliders touch, and tells their components what each step has changed. Both sides of a contact
/// are told, whatever the first does about it. A collider that is switched off makes no further contact, even within
/// the step, and leaves its triggers with an exit; one that is destroyed leaves silently.
class ContactBook {
public:
    /// They touch in this step. Of repeats, the first counts.
    void Note(Collider& one, Collider& another, Vec3 point);
    /// Ends the step: exits first, then enters and stays, each by the age of the colliders.
    void Tell();

private:
    struct Key {
        auto operator<=>(const Key&) const = default;

        uint64_t olderSerial;
        uint64_t newerSerial;
        uint32_t timesEnabled;
        bool isTrigger;
    };

    struct Contact {
        Key key;
        Handle<Collider> older;
        Handle<Collider> newer;
        Vec3 point;
    };

    enum class Change { Enter, Stay, Exit };

    static void TellBoth(const Contact& contact, Change change);

    /// Sorted by key.
    std::vector<Contact> touching;
    std::vector<Contact> noted;
};

}  // namespace gb
