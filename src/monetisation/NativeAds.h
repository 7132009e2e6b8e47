#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

class Image;
class SceneObject;
class Text;

// On a panel that carries an ad area: while the panel is open the bottom banner is hidden and, two seconds
// after opening, the mediation MREC shows over the area if one has loaded; closing the panel hides the MREC
// and brings the banner back.
class NativeAds : public Component {
public:
    // The slots of a native ad's parts, under one root. Nothing fills them: the root stays hidden and the
    // ad the player sees is the MREC.
    SceneObject* rootTrans = nullptr;
    Image* img_mainAds = nullptr;
    Image* img_icon = nullptr;
    Text* t_title = nullptr;
    Text* t_des = nullptr;
    Text* t_install = nullptr;
    Image* rateImage = nullptr;
    Text* t_price = nullptr;
    // The panel's ad area, under the MREC: it takes taps only while the MREC shows.
    SceneObject* adArea = nullptr;

    static constexpr double mrecDelaySeconds = 2;

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

private:
    Task ShowMRecAfterDelay();
};
