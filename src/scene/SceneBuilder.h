#pragma once

// The builder behind BuildGameScene. Its small helpers make rectangles, pictures, labels and buttons;
// each region of the screen is built in the file named after it (SceneTopBar.cpp, SceneStrips.cpp,
// SceneBoosterBar.cpp, SceneFloors.cpp, SceneLoadingBay.cpp, SceneCarriers.cpp, ScenePanels.cpp,
// SceneHints.cpp, SceneAds.cpp, SceneSettings.cpp, SceneSaves.cpp, SceneTestPanel.cpp) and
// SceneBuilder.cpp puts them together.

#include <string>
#include <vector>

#include "engine/Anchor.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TapArea.h"
#include "engine/Text.h"
#include "floor/CarArrivalTime.h"
#include "floor/MachineryAcceleration.h"
#include "floor/VerticalAccelerationClick.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"
#include "ui/ButtonBounce.h"
#include "ui/LiftTapFeedback.h"
#include "ui/Tutorial.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIUpdateBehavior.h"

namespace Boosters {
class BoosterTruckSpeed;
class Timer;
}  // namespace Boosters
class CanvasFit;
class RateMe;
class UISaves;

class SceneBuilder {
public:
    SceneBuilder(Scene& target, const Economy& pace) : scene(target), economy(pace) {}

    void Build();

private:
    // Colours of the game's texts.
    static constexpr Color ink{0.16f, 0.11f, 0.07f, 1};
    static constexpr Color cream{1.0f, 0.97f, 0.88f, 1};
    static constexpr Color gold{1.0f, 0.84f, 0.25f, 1};

    // The box parent's conveyor height and the lift's bottom, in their own coordinates.
    static constexpr float conveyorY = -30;
    static constexpr float conveyorEndX = -230.4f;
    static constexpr Vec3 liftBottom{-0.44f, -16, 0};
    // Lift units are this many building units; chosen so that the lift's few units span the building.
    static constexpr float liftScale = 20;
    // The lift's shaft stands inside the building's left edge, in full view; each floor's box parent
    // is placed so that its conveyor's end meets the shaft's middle.
    static constexpr float liftShaftWidth = 50;
    static constexpr float liftX = -GameLayout::canvasWidth / 2 + 5 + liftShaftWidth / 2;
    static constexpr float boxParentX = liftX - conveyorEndX;
    // How much sky the building's view shows over the last floor when scrolled to the top.
    static constexpr float skyAboveTopFloor = 60;
    // The scroll arrows' column along the view's right edge: floors and the loading bay keep it free
    // of anything to press. The arrows sit a little below the view's middle, under the thumb.
    static constexpr float scrollGutterWidth = 52;
    static constexpr float scrollArrowsY = (GameLayout::buildingViewTop + GameLayout::buildingViewBottom) / 2 - 20;

    SceneObject& Rect(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
        SceneObject& object = scene.CreateObject(std::move(name), &parent);
        object.localPosition = {position.x, position.y, 0};
        object.size = size;
        return object;
    }
    // Ties the object's edges to lines of others (Anchor): Pin moves it with one line, Stretch spans it
    // between two. The canvas's edges are lines too: it grows with a taller screen.
    void Stretch(SceneObject& object, Anchor::Line bottom, Anchor::Line top) {
        auto& anchor = object.AddComponent<Anchor>();
        anchor.bottom = bottom;
        anchor.top = top;
    }
    void Pin(SceneObject& object, Anchor::Line line) { Stretch(object, line, line); }
    // As tall as the canvas, whatever its height.
    void FillScreen(SceneObject& object) { Stretch(object, Anchor::BottomOf(*canvas), Anchor::TopOf(*canvas)); }
    const Sprite* Picture(const std::string& name, float width = 100, float height = 100) {
        return scene.Sprites().Add({name, width, height});
    }
    Image& AddImage(SceneObject& object, const std::string& sprite, Color color = Colors::White) {
        auto& image = object.AddComponent<Image>();
        image.sprite = Picture(sprite);
        image.color = color;
        return image;
    }
    Text& AddText(SceneObject& object, std::string text, int fontSize, Color color = ink,
                  TextAlignment alignment = TextAlignment::Centre) {
        auto& label = object.AddComponent<Text>();
        label.text = std::move(text);
        label.fontSize = fontSize;
        label.color = color;
        label.alignment = alignment;
        return label;
    }
    Text& Label(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize,
                Color color = ink, TextAlignment alignment = TextAlignment::Centre) {
        return AddText(Rect(parent, std::move(name), position, size), std::move(text), fontSize, color, alignment);
    }
    Button& AddButton(SceneObject& object, const std::string& sprite) {
        auto& image = AddImage(object, sprite);
        auto& button = object.AddComponent<Button>();
        button.targetGraphic = &image;
        button.normalSprite = image.sprite;
        button.pressedSprite = Picture(sprite + "Pressed");
        button.disabledSprite = Picture(sprite + "Disabled");
        return button;
    }
    // A button with a caption across it.
    Button& CaptionButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& sprite,
                          std::string caption, int fontSize) {
        SceneObject& object = Rect(parent, std::move(name), position, size);
        Button& button = AddButton(object, sprite);
        Label(object, "Caption", {0, 2}, {size.x - 12, size.y - 16}, std::move(caption), fontSize, cream);
        return button;
    }
    // A glow behind an upgrade button: lit while the upgrade is affordable. It reaches less far above
    // and below than to the sides: a floor's button sits just under the floor above, which would cut it.
    void AddGlow(SceneObject& button) {
        SceneObject& glow = Rect(button, "Glow", {0, 0}, {button.size.x + 24, button.size.y + 12});
        AddImage(glow, "Glow").SetEnabled(false);
        auto& pulse = glow.AddComponent<Animator>();
        pulse.Play("Glow");
        pulse.SetEnabled(false);
    }
    // An energy bar under a tapped machine.
    Image& AddEnergyBar(SceneObject& machine) {
        SceneObject& bar = Rect(machine, "EnergyBar", {0, -machine.size.y / 2 - 10}, {machine.size.x, 12});
        AddImage(bar, "BarBack");
        auto& fill = AddImage(Rect(bar, "Fill", {0, 0}, bar.size), "EnergyFill");
        fill.fillMethod = ImageFill::Horizontal;
        fill.SetFillAmount(0);
        return fill;
    }
    // A piece of the lift's shaft: a tap speeds up every box on the lift, and the whole shaft lights up.
    void AddLiftTap(SceneObject& shaft) {
        VerticalAccelerationClick* tap = liftTap;
        LiftTapFeedback* feedback = liftFeedback;
        auto& light = AddImage(Rect(shaft, "Light", {0, 0}, shaft.size), "LiftLight", {1, 1, 1, 0});
        feedback->lights.push_back(&light);
        shaft.AddComponent<TapArea>().onPress.push_back([tap, feedback] {
            tap->UpSpeedBoxes();
            feedback->Show();
        });
    }
    // A purchase button bounces when pressed.
    void AddBounce(SceneObject& button) {
        button.AddComponent<Animator>().SetEnabled(false);
        button.AddComponent<ButtonBounce>();
    }
    MachineryAcceleration& AddAccelerator(SceneObject& machine) {
        auto& accelerator = machine.AddComponent<MachineryAcceleration>();
        accelerator.barVolumeAcceleration = &AddEnergyBar(machine);
        accelerator.SetEnabled(false);  // it switches itself on while it holds energy
        machine.AddComponent<TapArea>().onPress.push_back([&accelerator] { accelerator.OnActiveAcceleration(); });
        return accelerator;
    }

    void BuildCatalogues(UpdateData& tables);
    void BuildTopBar(SceneObject& canvas);
    // The bands of the booster bar's strip and the banner's strip.
    void BuildStrips(SceneObject& canvas);
    // The building's view stretches between the strips; what rests on the banner's strip or stands on
    // the building's bottom follows them. Tied once they are built, after the panels and hints.
    void AnchorToTheStrips(SceneObject& view);
    // The three boosters under the top bar, their description pop-up and the banked truck boost.
    void BuildBoosterBar(SceneObject& canvas);
    Boosters::Timer& BuildBooster(SceneObject& bar, int slot);
    void BuildBoosterInfo(SceneObject& canvas);
    void BuildSpeedBank(SceneObject& bar, SceneObject& canvas, Boosters::Timer& truckTimer);
    // The truck booster's streaks behind the truck.
    void AddTruckTurbo(SceneObject& truck);
    // The drone and the winged box, flying over the building and under the bars and panels.
    void BuildCarriers(SceneObject& canvas);
    void BuildFloor(SceneObject& floors, int index);
    void BuildLift(SceneObject& building);
    // What makes a new floor's moment: the scroll to it and the confetti over it.
    void BuildFloorCelebration(SceneObject& building, ScrollView& scroll);
    void BuildLoadingBay(SceneObject& building);
    // A full-screen panel over the building, hidden until something opens it.
    SceneObject& Panel(SceneObject& parent, std::string name);
    void BuildPanels(SceneObject& canvas);
    void BuildScrollArrows(SceneObject& parent, ScrollView& scroll);
    void BuildUpgradePanel(UIUpdateBehavior& panel, bool forFloors);
    void BuildChooser(SceneObject& parent);
    void BuildTutorialHints(SceneObject& parent);
    // Points each hint's hand at its target, as the building stands at the start (scrolled to the bottom).
    void AimTutorialHands();
    // Points the hand of a step's hint at its target, which the hint's look then follows.
    // along: where on the target's width the fingertip points, from its left (0) to its right (1).
    void AimHand(Step step, const SceneObject& target, float along = 0.5f);
    // The hand's position for pointing at the target.
    Vec3 HandPointingAt(const SceneObject& hand, const SceneObject& target, float along = 0.5f) const;
    void BuildRewardPanel(SceneObject& parent);
    // The note that tells the player something near where they pressed: the screen's last child, over
    // every panel and hint (the house ads come over it).
    void BuildToast(SceneObject& parent);
    void BuildClouds(SceneObject& parent);
    // The advertising manager with the settings' ad units, the native-ad holder and the banner's area.
    void BuildAds();
    // The ad area of a bonus panel, where the MREC shows above the banner.
    void AddNativeAdArea(SceneObject& panel);
    void BuildTemplates();
    void BuildSound();
    // The settings button and panel, the reset's confirmation and the rating prompt.
    void BuildSettings();
    void BuildSettingsPanel(SceneObject& panel, SceneObject& resetConfirmation, UISaves& saves);
    // The settings' SAVES: the list of the backups, export and import, and the question before a game
    // replaces the one played.
    UISaves& BuildSaves();
    SceneObject& BuildResetPanels(SceneObject& settingsPanel);
    void BuildRatePrompt();
    // The test panel behind its code, the frame-time overlay and the debug save slots.
    void BuildTestPanel(SceneObject& settingsCard);
    SceneObject& BuildDebugSavePanel();
    void BuildDiagnostics();

    Scene& scene;
    const Economy& economy;
    SceneObject* canvas = nullptr;
    CanvasFit* canvasFit = nullptr;
    SceneObject* bootstrap = nullptr;
    GameManager* gm = nullptr;
    Lvl* level = nullptr;
    UIUpdateBehavior* floorPanel = nullptr;
    UIGetBonusCoins* offlineEarningsBonus = nullptr;
    UIGetBonusCoins* levelUpBonus = nullptr;
    UIUpdateBehavior* deliveryPanel = nullptr;
    Button* deliveryButton = nullptr;
    CarArrivalTime* countdown = nullptr;
    std::vector<SceneObject*> overlays;
    std::vector<const SceneObject*> panels;  // those of the overlays that cover the building
    Tutorial* tutorial = nullptr;
    VerticalAccelerationClick* liftTap = nullptr;
    Boosters::BoosterTruckSpeed* truckBooster = nullptr;
    LiftTapFeedback* liftFeedback = nullptr;
    RateMe* rateMe = nullptr;
};
