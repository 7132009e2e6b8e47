#include "scene/SceneBuilder.h"

#include "engine/PointerBlocker.h"

using namespace GameLayout;

void SceneBuilder::BuildTutorialHints(SceneObject& parent) {
    // A hint: a short text in a bubble and a hand pointing at what the player should press (aimed once
    // the whole screen is built). The bubble stands where it hides nothing to press at that moment,
    // neither the target nor what comes next. A hint takes no taps. Both are in its look, which the
    // tutorial hides while a panel covers the hint's target.
    const auto hint = [&](std::string name, Vec2 bubble, Vec2 bubbleSize, std::string text, Vec2 handSize = {56, 64},
                          int fontSize = 20) -> SceneObject& {
        SceneObject& root = Rect(parent, std::move(name), {0, 0}, {0, 0});
        root.SetActive(false);
        overlays.push_back(&root);
        SceneObject& look = Rect(root, "Look", {0, 0}, {0, 0});
        SceneObject& balloon = Rect(look, "Bubble", bubble, bubbleSize);
        AddImage(balloon, "HintBubble");
        Label(balloon, "Text", {0, 0}, {bubbleSize.x - 24, bubbleSize.y - 8}, std::move(text), fontSize, ink);
        SceneObject& finger = Rect(look, "Hand", {0, 0}, handSize);
        AddImage(finger, "Hand");
        finger.AddComponent<Animator>().Play("Point");
        return root;
    };

    // A new game shows the loading bay and the first floor, and the next floor's lower part over them.
    constexpr float nextFloorBottom = buildingViewBottom + loadingBayHeight + floorHeight;
    constexpr float upgradeHintY = nextFloorBottom + 21;
    constexpr float levelUpHintWidth = 160;
    constexpr float levelUpHintX = canvasWidth / 2 - 4 - levelUpHintWidth / 2;

    SceneObject& welcome = Rect(parent, "HintWelcome", {0, 0}, {canvasWidth, canvasHeight});
    FillScreen(welcome);
    welcome.SetActive(false);
    overlays.push_back(&welcome);
    panels.push_back(&welcome);
    AddImage(welcome, "PanelShade");
    welcome.AddComponent<PointerBlocker>();
    SceneObject& card = Rect(welcome, "Card", {0, 20}, {400, 360});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 120}, {380, 50}, "WELCOME!", 36, cream);
    Label(card, "Text", {0, 30}, {360, 110},
          "Your building makes boxes and the truck pays for them. Let's open your first floor.", 20, cream);
    SceneObject& go = Rect(card, "WelcomeButton", {0, -110}, {200, 70});
    Tutorial* guide = tutorial;
    AddButton(go, "BuyButton").onClick.push_back([guide] {
        guide->CheckFinishStep();
        guide->LaunchStep();
    });
    Label(go, "Caption", {0, 0}, {190, 50}, "LET'S GO", 26, cream);

    // A small hand: once an item is chosen it points at Next from the little room left under it.
    SceneObject& choose = hint("HintChooser", {0, 309}, {360, 64}, "Pick a product for your first floor", {34, 39});
    SceneObject& chooseLook = *choose.FindChild("Look");
    tutorial->stepDescriptionText = chooseLook.FindChild("Bubble")->FindChild("Text")->GetComponent<Text>();
    tutorial->fingerAnimation = chooseLook.FindChild("Hand");
    tutorial->fingerAnimation->SetActive(false);

    tutorial->ObjectStep = {
        &welcome, &choose,
        // One line between the floor's button and the locked floor's buy buttons above it.
        &hint("HintUpgradeReady", {0, upgradeHintY}, {392, 40}, "Upgrade ready! Tap your floor's button", {56, 64}, 18),
        // Above the upgrade panel's card, clear of its close button.
        &hint("HintBuyButton", {0, 280}, {360, 64}, "Buy it: your floor makes more"),
        // Under the strips, beside the locked floor's title and level, below the level-up button. Its
        // hand is a small one: there is little room between the button and the banked boost under it.
        &hint("HintLevelUp", {levelUpHintX, buildingViewTop - 29}, {levelUpHintWidth, 56}, "Level up!\nTake your bonus",
              {34, 39}, 16),
        &Rect(parent, "HintDone", {0, 0}, {0, 0})};
    Pin(*tutorial->ObjectStep[static_cast<std::size_t>(Step::LvlUp)], Anchor::BottomOf(*parent.FindChild("TopBar")));
    tutorial->ObjectStep[5]->SetActive(false);
}

Vec3 SceneBuilder::HandPointingAt(const SceneObject& hand, const SceneObject& target, float along) const {
    // The hand's fingertip is at its top, a little left of its middle; it points at the target from
    // just under it, so that it hides it at no moment of its tapping.
    const Vec2 fingertip{-hand.size.x / 16, hand.size.y / 2};
    const float gap = hand.size.y / 16 + 2;
    const WorldRect aim = target.WorldBounds();
    const float scale = canvas->WorldScale().x;
    const Vec2 tip{(aim.left + (aim.right - aim.left) * along) / scale, aim.bottom / scale - gap};
    return {tip.x - fingertip.x, tip.y - fingertip.y, 0};
}

void SceneBuilder::AimHand(Step step, const SceneObject& target, float along) {
    Tutorial::HintView& view = tutorial->hintViews.at(static_cast<std::size_t>(step));
    view.look = tutorial->ObjectStep.at(static_cast<std::size_t>(step))->FindChild("Look");
    view.target = &target;
    SceneObject& hand = *view.look->FindChild("Hand");
    hand.localPosition = HandPointingAt(hand, target, along);
}

void SceneBuilder::AimTutorialHands() {
    SceneObject& chooserCard = *canvas->FindChild("PanelChooseItem")->FindChild("Card");
    // Aimed at the picture's right end: the hand hangs over the slot's edge, clear of its profit caption.
    AimHand(Step::ChoiceTypeFloor, *chooserCard.FindChild("Slot0")->FindChild("Picture"), 0.98f);
    tutorial->fingerAtItem = tutorial->fingerAnimation->localPosition;
    // DONE stands where Next does.
    tutorial->fingerAtNext = HandPointingAt(*tutorial->fingerAnimation, *chooserCard.FindChild("Next"));
    // Aimed at the button's right end, so that the hand keeps off the middle of the machine beside it.
    AimHand(Step::AvailableUpgradeFloor, *gm->rootFloors->Child(0)->FindChild("FLOOR0"), 0.85f);
    AimHand(Step::ButtonUpgradeFloor, floorPanel->updateButton->Object());
    // Aimed at the button's left end, so that the hand keeps off the middle of the banked boost beside it.
    AimHand(Step::LvlUp, level->lvlUp->Object(), 0.05f);
}
