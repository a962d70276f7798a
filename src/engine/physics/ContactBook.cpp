/*
 * Finds what a step has changed by comparing two lists sorted by key: the contacts noted in this
 * step and those kept from the last. A key in only the old list is an exit, in only the new one an
 * enter, in both a stay. Tell then makes the new list the old one, so it has to follow all of a
 * step's notes.
 */
#include "engine/physics/ContactBook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace gb {
namespace {

// What a callback destroys keeps its memory to the end of the frame, so pointers last through a contact.
template <class Call>
void TellComponents(const SceneObject* object, Call call) {
    // Goes by index and asks anew each round, since a callback may change the list or destroy the
    // object.
    for (size_t i = 0; object && object->IsAlive() && i < object->Components().size(); ++i) {
        Guarded([&] { call(*object->Components()[i]); });
    }
}

}  // namespace

void ContactBook::Note(Collider& one, Collider& another, Vec3 point) {
    if (one.serial > another.serial) return Note(another, one, point);
    // Switching a collider off and on raises the sum, say from 2 to 3, so the old key exits and
    // the new one enters.
    const Key key{one.serial, another.serial, one.timesEnabled + another.timesEnabled, one.trigger || another.trigger};
    const auto place = std::ranges::lower_bound(noted, key, {}, &Contact::key);
    if (place == noted.end() || place->key != key) noted.insert(place, {key, &one, &another, point});
}

void ContactBook::Tell() {
    for (const Contact& contact : touching) {
        const bool hasEnded = !std::ranges::binary_search(noted, contact.key, {}, &Contact::key);
        if (hasEnded && contact.older && contact.newer) TellBoth(contact, Change::Exit);
    }
    for (Contact& contact : noted) {
        const bool isNew = !std::ranges::binary_search(touching, contact.key, {}, &Contact::key);
        // Asked right before the call, as an earlier callback may have switched one off. A contact
        // that had entered stays listed, for the exits of the next step.
        if (contact.older && contact.older->IsLive() && contact.newer && contact.newer->IsLive()) {
            TellBoth(contact, isNew ? Change::Enter : Change::Stay);
        } else if (isNew) {
            contact.older = nullptr;  // never entered, so it owes no exit
        }
    }
    std::erase_if(noted, [](const Contact& contact) { return !contact.older; });
    touching.swap(noted);
    noted.clear();
}

void ContactBook::TellBoth(const Contact& contact, Change change) {
    if (!contact.key.isTrigger && change != Change::Enter) return;
    const auto tell = [&](const Collider& own, Collider& other) {
        const auto call = [&](Component& component) {
            if (!contact.key.isTrigger) return component.OnCollisionEnter({other, contact.point});
            if (change == Change::Enter) return component.OnTriggerEnter(other);
            change == Change::Stay ? component.OnTriggerStay(other) : component.OnTriggerExit(other);
        };
        // The stored handle, not Body(), so that a body switched off meanwhile is still told.
        const SceneObject* bodyObject = own.body ? own.body->Object() : nullptr;
        TellComponents(own.Object(), call);
        if (bodyObject != own.Object()) TellComponents(bodyObject, call);
    };
    Collider& older = *contact.older;
    Collider& newer = *contact.newer;
    tell(older, newer);
    tell(newer, older);
}

}  // namespace gb
