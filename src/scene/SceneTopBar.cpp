#include "scene/SceneBuilder.h"

#include "game/Income.h"
#include "game/UIGetLvl.h"
#include "platform/AudioSource.h"
#include "platform/PointerBlocker.h"
#include "ui/UIMoveScroll.h"

using namespace GameLayout;

void SceneBuilder::BuildTopBar(SceneObject& parent) {
    SceneObject& bar = Rect(parent, "TopBar", {0, canvasHeight / 2 - 40}, {canvasWidth, 80});
    overlays.push_back(&bar);
    AddImage(bar, "TopBar");
    bar.AddComponent<PointerBlocker>();

    SceneObject& income = bootstrap->AddChild("Income");
    auto& wallet = income.AddComponent<Income>();
    AddImage(Rect(bar, "CoinIcon", {-205, 12}, {34, 34}), "Coin");
    wallet.textCoins = &Label(bar, "Coins", {-95, 12}, {180, 36}, "0", 30, cream, TextAlignment::Left);
    wallet.textCoinsOneSecond = &Label(bar, "Rate", {-112, -20}, {146, 24}, "0", 18, gold, TextAlignment::Right);
    Label(bar, "RateUnit", {-22, -20}, {34, 24}, "/s", 16, gold, TextAlignment::Left);

    SceneObject& levelObject = Rect(bar, "Level", {95, 0}, {170, 70});
    level = &levelObject.AddComponent<Lvl>();
    auto& barSound = levelObject.AddComponent<AudioSource>();
    barSound.clip = scene.AudioClips().Add({"BarFull"});
    level->textLvl = &Label(levelObject, "LevelLabel", {0, 14}, {170, 28}, "LEVEL 1", 22, cream);
    SceneObject& expBar = Rect(levelObject, "ExpBar", {0, -14}, {160, 16});
    AddImage(expBar, "BarBack");
    level->barExp = &AddImage(Rect(expBar, "Fill", {0, 0}, expBar.size), "ExpFill");
    level->barExp->fillMethod = ImageFill::Horizontal;
    level->barExp->SetFillAmount(0);

    SceneObject& levelUp = Rect(bar, "LevelUp", {208, 0}, {52, 52});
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
    overlays.insert(overlays.begin(), &arrows);
    auto& mover = arrows.AddComponent<UIMoveScroll>();
    SceneObject& up = Rect(arrows, "Up", {0, 30}, {44, 44});
    AddButton(up, "ArrowUp").onClick.push_back([&mover] { mover.MoveScroll(1); });
    SceneObject& down = Rect(arrows, "Down", {0, -30}, {44, 44});
    AddButton(down, "ArrowDown").onClick.push_back([&mover] { mover.MoveScroll(0); });
    tutorial->arrowsButtonsScroll = &arrows;
    tutorial->scrollGame = &scroll;
}
