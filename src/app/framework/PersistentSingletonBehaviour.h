#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// A component of which the scene has one, made on first use. It goes with the engine, so a game started again in
/// the same process gets a fresh one.
template <class T>
class PersistentSingletonBehaviour : public Component {
public:
    static bool Exists() { return instance.Get() != nullptr; }

    static T& Instance() {
        if (!Exists()) {
            SceneObject* object = SceneObject::Create(TypeName(typeid(T)));
            // The scene ends from its last object to its first, so those who use this one end before it.
            object->SetAsFirstSibling();
            auto made = std::make_unique<T>();
            instance = made.get();
            object->Add(std::move(made));
        }
        return *instance;
    }

private:
    // Only T may derive from it: Instance() makes a T.
    friend T;
    PersistentSingletonBehaviour() = default;

    static inline Handle<T> instance;
};

}  // namespace gb
