#include "scene/SceneBuilder.h"

#include "engine/AudioSource.h"
#include "engine/PointerBlocker.h"
#include "game/Income.h"
#include "game/UIGetLvl.h"
#include "ui/UIMoveScroll.h"

using namespace GameLayout;

void SceneBuilder::BuildTopBar(SceneObject& parent) {
    SceneObject& bar = Rect(parent, "TopBar", {0, canvasHeight / 2 - topBarHeight / 2}, {canvasWidth, topBarHeight});
    // The top elements: what hangs under the screen's top edge hangs from them, so that a notch's
    // layout moves it all at once.
    Pin(bar, Anchor::TopOf(parent));
    overlays.push_back(&bar);
    AddImage(bar, "TopBar");
    bar.AddComponent<PointerBlocker>();
    // The bar's colours reach up to the screen's top edge over whatever room is left above it: none on
    // the canvas as built, the band a notch takes otherwise.
    SceneObject& roof = Rect(bar, "Roof", {0, topBarHeight / 2}, {canvasWidth, 0});
    Stretch(roof, Anchor::TopOf(bar), Anchor::TopOf(parent));
    AddImage(roof, "TopBarRoof");

    // From the left: the wallet, the level and its level-up button, all level with the settings button
    // (settingsButtonY) whose place at the right end stays free.
    SceneObject& income = bootstrap->AddChild("Income");
    auto& wallet = income.AddComponent<Income>();
    AddImage(Rect(bar, "WalletPocket", {-142, 4}, {184, 58}), "Pocket");
    AddImage(Rect(bar, "CoinIcon", {-212, 12}, {32, 32}), "Coin");
    wallet.textCoins = &Label(bar, "Coins", {-123, 12}, {138, 36}, "0", 30, cream, TextAlignment::Left);
    wallet.textCoinsOneSecond = &Label(bar, "Rate", {-138, -19}, {112, 24}, "0", 18, gold, TextAlignment::Right);
    Label(bar, "RateUnit", {-66, -19}, {32, 24}, "/s", 16, gold, TextAlignment::Left);

    SceneObject& levelObject = Rect(bar, "Level", {38, 4}, {160, 58});
    AddImage(levelObject, "Pocket");
    level = &levelObject.AddComponent<Lvl>();
    auto& barSound = levelObject.AddComponent<AudioSource>();
    barSound.clip = scene.AudioClips().Add({"BarFull"});
    level->textLvl = &Label(levelObject, "LevelLabel", {0, 11}, {150, 28}, "LEVEL 1", 22, cream);
    SceneObject& expBar = Rect(levelObject, "ExpBar", {0, -15}, {136, 14});
    AddImage(expBar, "BarBack");
    level->barExp = &AddImage(Rect(expBar, "Fill", {0, 0}, expBar.size), "ExpFill");
    level->barExp->fillMethod = ImageFill::Horizontal;
    level->barExp->SetFillAmount(0);

    const float buttonsY = settingsButtonY - bar.localPosition.y;
    SceneObject& levelUp = Rect(bar, "LevelUp", {150, buttonsY}, {52, 52});
    level->lvlUp = &AddButton(levelUp, "LevelUpButton");
    level->lvlUp->SetInteractable(false);
    auto& pulse = levelUp.AddComponent<Animator>();
    pulse.Play("Pulse");
    pulse.SetEnabled(false);
    auto& raise = levelUp.AddComponent<UIGetLvl>();
    level->lvlUp->onClick.push_back([&raise] { raise.GetLvl(1); });
}

void SceneBuilder::BuildScrollArrows(SceneObject& parent, ScrollView& scroll) {
    // In the gutter along the view's right edge, where no floor has anything to press.
    SceneObject& arrows = Rect(parent, "ScrollArrows", {canvasWidth / 2 - scrollGutterWidth / 2, scrollArrowsY},
                               {scrollGutterWidth, 120});
    Pin(arrows, Anchor::MiddleOf(scroll.Object()));
    overlays.insert(overlays.begin(), &arrows);
    auto& mover = arrows.AddComponent<UIMoveScroll>();
    SceneObject& up = Rect(arrows, "Up", {0, 30}, {44, 44});
    AddButton(up, "ArrowUp").onClick.push_back([&mover] { mover.MoveScroll(1); });
    SceneObject& down = Rect(arrows, "Down", {0, -30}, {44, 44});
    AddButton(down, "ArrowDown").onClick.push_back([&mover] { mover.MoveScroll(0); });
    tutorial->arrowsButtonsScroll = &arrows;
    tutorial->scrollGame = &scroll;
}
