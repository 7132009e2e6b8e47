/*
 * Builds a list of hidden box copies under the floor's box parent and hands out the first inactive
 * one, using the active state itself as the in-use mark.
 */
#include "floor/Pul.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"

void Pul::OnFirstActive() {
    // Must precede Fill, which parents each copy to rootSpawn.
    rootSpawn = Object().GetComponent<WorkerMachineryBehavior>()->rootBoxesSapwn;
    Fill(poolSize, GameManager::GM->boxTemplate);
}

void Pul::Fill(int count, const ObjectTemplate& objectTemplate) {
    // Empties the list only; copies made earlier are not destroyed here.
    objects.clear();
    for (int i = 0; i < count; ++i) {
        AddObject(objectTemplate);
    }
}

void Pul::AddObject(const ObjectTemplate& objectTemplate) {
    SceneObject& copy = GetScene().Instantiate(objectTemplate, rootSpawn);
    objects.push_back(&copy);
    copy.SetActive(false);
}

SceneObject* Pul::GetObject() {
    for (SceneObject* copy : objects) {
        if (!copy->ActiveInHierarchy()) {
            copy->SetActive(true);
            return copy;
        }
    }
    return objects.at(objects.size() - 1);  // an empty pool throws out_of_range
}
