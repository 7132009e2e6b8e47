#include "scene/SceneBuilder.h"

#include "platform/PointerBlocker.h"

using namespace GameLayout;

void SceneBuilder::BuildTutorialHints(SceneObject& parent) {
    // A hint: a pointing hand and a short text over whatever the player should press; it takes no taps.
    const auto hint = [&](std::string name, Vec2 bubble, std::string text, Vec2 hand) -> SceneObject& {
        SceneObject& root = Rect(parent, std::move(name), {0, 0}, {0, 0});
        root.SetActive(false);
        overlays.push_back(&root);
        SceneObject& balloon = Rect(root, "Bubble", bubble, {360, 64});
        AddImage(balloon, "HintBubble");
        Label(balloon, "Text", {0, 0}, {340, 56}, std::move(text), 20, ink);
        SceneObject& finger = Rect(root, "Hand", hand, {56, 64});
        AddImage(finger, "Hand");
        finger.AddComponent<Animator>().Play("Point");
        return root;
    };

    SceneObject& welcome = Rect(parent, "HintWelcome", {0, 0}, {canvasWidth, canvasHeight});
    welcome.SetActive(false);
    overlays.push_back(&welcome);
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

    SceneObject& choose = hint("HintChooser", {0, 345}, "Pick a product for your first floor", {-120, 60});
    tutorial->stepDescriptionText = choose.Child(0)->Child(0)->GetComponent<Text>();
    tutorial->fingerAnimation = choose.Child(1);
    tutorial->fingerAnimation->SetActive(false);

    tutorial->ObjectStep = {
        &welcome,
        &choose,
        &hint("HintUpgradeReady", {0, 160}, "An upgrade is ready! Tap your floor's button", {175, 45}),
        &hint("HintBuyButton", {0, -365}, "Buy it: your floor makes more", {70, -255}),
        &hint("HintLevelUp", {0, 300}, "Level up! Tap to take your bonus", {190, 340}),
        &Rect(parent, "HintDone", {0, 0}, {0, 0})};
    tutorial->ObjectStep[5]->SetActive(false);
}
