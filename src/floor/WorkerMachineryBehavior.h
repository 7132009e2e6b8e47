#pragma once

#include "engine/Component.h"
#include "game/UpdateData.h"
#include "platform/Assets.h"

class Animator;
class Image;
class MachineryAcceleration;
class RawImage;
class SceneObject;
class Text;

// A floor's producer: once the floor is open it makes a box of the floor's product every
// production interval of the floor's level, priced at that level.
class WorkerMachineryBehavior : public Component {
public:
    double productionCountdown = 0;
    SceneObject* rootBoxesSapwn = nullptr;
    SceneObject* machinery = nullptr;
    const Sprite* spriteBox = nullptr;
    Text* costProductUI = nullptr;
    Animator* machineryBoxPacker = nullptr;
    Animator* machineryHorizontalLine = nullptr;
    MachineryAcceleration* machineryAcceleration = nullptr;
    MachineryAcceleration* packerAcceleration = nullptr;
    Image* wall = nullptr;
    RawImage* worker = nullptr;
    Image* infoProductUI = nullptr;

    void SpawnBox();
    // Bound to a tap on the floor's conveyor: every box riding it goes at speed 3, unless the packer still
    // holds energy (its boxes are already faster).
    void UpHorizontalSpeedBoxes();

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    double Interval() const { return upgrade->GetData(0, 0); }
    double Price() const { return upgrade->GetData(1, 0); }

    UpdateData::Update* upgrade = nullptr;
};
