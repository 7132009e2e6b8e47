#pragma once

#include <vector>

#include "engine/Component.h"

class ObjectTemplate;
class SceneObject;

// A floor's pool of ready-made boxes: 80 hidden copies of the box template under the floor's box
// parent, handed out on request. Production makes each box anew, so the copies stay hidden.
class Pul : public Component {
public:
    static constexpr int poolSize = 80;

    std::vector<SceneObject*> objects;  // in creation order
    SceneObject* rootSpawn = nullptr;

    // A new list of that many hidden copies.
    void Fill(int count, const ObjectTemplate& objectTemplate);
    void AddObject(const ObjectTemplate& objectTemplate);
    // The first hidden copy, shown; when every copy is in use, the last one as it is.
    SceneObject* GetObject();

protected:
    void OnFirstActive() override;
};
