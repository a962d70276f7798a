#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// Owns every scene object and calls the live components each frame, in the order they came alive.
class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    /// The unseen parent of the top-level objects: for searching the whole scene.
    static SceneObject& Root() { return *Instance().root; }

    void Run(FramePhase phase);
    /// Frees what was destroyed since the last call.
    void FreeDestroyed();
    /// Destroys and frees everything, the newest first.
    void Clear();

private:
    friend Component;
    friend SceneObject;

    /// Components leave a gap when they go, so that the list can change while it is walked.
    struct CallList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void List(Component& component, FramePhase phase);
    void Unlist(Component& component, FramePhase phase);
    void CloseGaps(size_t phase);
    void Bury(std::unique_ptr<SceneObject> object);

    std::unique_ptr<SceneObject> root;
    std::array<CallList, static_cast<size_t>(FramePhase::Count)> lists;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};

}  // namespace gb
