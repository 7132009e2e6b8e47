/*
 * Builds what opens over the building: the two upgrade panels, the two bonus panels, the product
 * chooser, the reward panel and the toast. The panels start inactive; their buttons call the
 * component that runs the panel, through handlers which capture it by reference. The builder's
 * lists and the tutorial's panelCovers record them, and gm and level receive the pointers they
 * need. The tutorial, gm, level and the top bar must exist before BuildPanels, while floors and
 * the loading bay come later because they copy floorPanel and deliveryPanel.
 */
#include "scene/SceneBuilder.h"

#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerBlocker.h"
#include "monetisation/AdsManager.h"
#include "ui/AnimationHud.h"
#include "ui/Effects.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIToast.h"

using namespace GameLayout;

// Makes the shared base of a full-screen panel: an inactive root with a shade and a tap blocker,
// to which the caller adds its card. The blocker also goes to the tutorial, so a panel built
// without this method has to register its own, as BuildRewardPanel does.
SceneObject& SceneBuilder::Panel(SceneObject& parent, std::string name) {
    SceneObject& root = Rect(parent, std::move(name), {0, 0}, {canvasWidth, canvasHeight});
    FillScreen(root);
    root.SetActive(false);
    overlays.push_back(&root);
    panels.push_back(&root);
    AddImage(root, "PanelShade");
    tutorial->panelCovers.push_back(&root.AddComponent<PointerBlocker>());
    return root;
}

void SceneBuilder::BuildPanels(SceneObject& parent) {
    const auto upgradePanel = [&](std::string name, std::string tag, bool forFloors) -> UIUpdateBehavior& {
        SceneObject& root = Panel(parent, std::move(name));
        root.SetTag(std::move(tag));
        auto& upgrade = root.AddComponent<UIUpdateBehavior>();
        // Set before BuildUpgradePanel, which hangs the card and the flying arrow on this object.
        upgrade.panelUpdate = &root;
        BuildUpgradePanel(upgrade, forFloors);
        return upgrade;
    };
    floorPanel = &upgradePanel("PanelUpdateFloor", "UpdateFloor", true);
    deliveryPanel = &upgradePanel("PanelUpdateDelivery", "UpdateDelivery", false);
    gm->uiUpdateBehavior = floorPanel;

    // The card sits above the ad area, so the MREC that shows there never covers its buttons.
    const auto bonusPanel = [&](std::string name, std::string title, VideoType video) -> UIGetBonusCoins& {
        SceneObject& root = Panel(parent, std::move(name));
        SceneObject& card = Rect(root, "Card", {0, 75}, {400, 380});
        AddImage(card, "PanelCard");
        // The component sits on the root, not the card, so levelUpBonus->Object() is the whole
        // panel that level and gm receive.
        auto& bonus = root.AddComponent<UIGetBonusCoins>();
        Text& heading = Label(card, "Title", {0, 130}, {380, 50}, std::move(title), 34, cream);
        AddImage(Rect(card, "Coins", {0, 40}, {110, 110}), "CoinPile");
        SceneObject& free = Rect(card, "FreeButton", {-95, -110}, {170, 70});
        free.SetTag("Simple");
        Button& freeButton = AddButton(free, "BuyButton");
        // These captures name references, so they bind to the components in the scene and stay
        // valid after this lambda returns.
        freeButton.onClick.push_back([&bonus, &freeButton] { bonus.GetBonusCoins(freeButton); });
        bonus.freeButton = &Label(free, "Amount", {0, 0}, {160, 44}, "0", 26, cream);
        // The video button asks for a video. The panel closes once one really starts, so that the free
        // amount cannot be taken as well; with none ready it stays open and the free amount with it.
        SceneObject& ads = Rect(card, "VideoButton", {95, -110}, {170, 70});
        // The video type is copied because it is a parameter that is gone when the button is
        // pressed; root and ads refer to scene objects.
        AddButton(ads, "VideoButton").onClick.push_back([video, &root, &ads] {
            if (AdsManager::In->ShowRewardedVideo(video, ads)) {
                root.SetActive(false);
            }
        });
        AddImage(Rect(ads, "Play", {-62, 0}, {28, 28}), "VideoIcon");
        bonus.adsButton = &Label(ads, "Amount", {12, 0}, {140, 44}, "0", 26, cream);
        // The panel's name decides which text the component gets: the level-up panel its heading,
        // the offline one an extra line for the time away. The name parameter was moved into Panel
        // above, so the root is asked instead. Renaming the offline panel means changing this test
        // too.
        if (root.Name() != "PanelOfflineEarnings") {
            bonus.upLvl = &heading;
        } else {
            bonus.awayTime = &Label(card, "AwayTime", {0, -45}, {380, 30}, "", 22, cream);
        }
        AddNativeAdArea(root);
        return bonus;
    };
    levelUpBonus = &bonusPanel("PanelBonusLvlUp", "LEVEL UP!", VideoType::LevelUp);
    level->panelBonusLvlUp = &levelUpBonus->Object();
    offlineEarningsBonus = &bonusPanel("PanelOfflineEarnings", "WELCOME BACK!", VideoType::OfflineEarnings);
    gm->panelOfflineEarnings = &offlineEarningsBonus->Object();

    BuildChooser(parent);
    BuildRewardPanel(parent);
    // Built last, so that the hints are drawn over the panels, which are their siblings under the
    // same parent.
    BuildTutorialHints(parent);
}

// Lays out one upgrade card and fills the panel's pointers to its texts, images and button.
// Everything below the rows is placed from the last row, so a further row moves the multipliers
// and the buy button down and lengthens the card by the same step.
void SceneBuilder::BuildUpgradePanel(UIUpdateBehavior& panel, bool forFloors) {
    // The card is as tall as its rows need (the delivery has one, a floor two), its top where the
    // floor's has it: the tutorial's hint stands over it.
    constexpr float cardTop = 240;
    constexpr float rowStep = 70;
    // The rows' texts keep off the rows' rounded ends.
    constexpr float rowInset = 16;
    constexpr float rowWidth = 400;
    constexpr float rowTextWidth = 230;
    const int rows = forFloors ? 2 : 1;
    // Two rows give 420 + 140 = 560, centred at 240 - 280 = -40; one row gives 490, centred at -5.
    // Both cards reach up to 240.
    const float height = 420 + rowStep * static_cast<float>(rows);
    SceneObject& card = Rect(*panel.panelUpdate, "Card", {0, cardTop - height / 2}, {440, height});
    AddImage(card, "PanelCard");
    // The children are placed from the card's centre, so its upper edge is half its height: 280
    // for a floor, 245 for the delivery.
    const float top = height / 2;
    panel._name = &Label(card, "Title", {0, top - 40}, {400, 50}, "", 34, cream);
    panel.productImage = &AddImage(Rect(card, "Product", {-140, top - 130}, {100, 100}), "0");
    Label(card, "LevelCaption", {60, top - 105}, {200, 30}, "LEVEL", 20, gold);
    panel.currentLvl = &Label(card, "Level", {60, top - 145}, {200, 50}, "1", 40, cream);

    // The centre of the left-hand texts: -200 + 16 + 115 = -69. They span -184 to 46, which ends
    // short of the arrow's left edge at 57.
    const float textX = -rowWidth / 2 + rowInset + rowTextWidth / 2;
    float lastRowY = 0;
    for (int row = 0; row < rows; ++row) {
        // On a floor's card the rows stand at 50 and -20, so the multipliers come to -100 and the
        // buy button to -190. The delivery's single row at 15 gives -65 and -155. Either way 50
        // units remain under the buy button.
        lastRowY = top - 230 - rowStep * static_cast<float>(row);
        SceneObject& line = Rect(card, "Row" + std::to_string(row), {0, lastRowY}, {rowWidth, 60});
        AddImage(line, "RowBack");
        // Each row adds one entry to description, currentData and nextData, so the same index
        // means the same row in all three.
        panel.description.push_back(
            &Label(line, "Description", {textX, 12}, {rowTextWidth, 28}, "", 18, gold, TextAlignment::Left));
        panel.currentData.push_back(
            &Label(line, "CurrentValue", {textX, -14}, {rowTextWidth, 28}, "", 22, cream, TextAlignment::Left));
        AddImage(Rect(line, "Arrow", {70, -14}, {26, 20}), "ArrowRight");
        panel.nextData.push_back(&Label(line, "NextValue", {140, -14}, {110, 28}, "", 22, {0.55f, 1, 0.45f, 1}));
    }
    const float multipliersY = lastRowY - 80;
    const float buyY = lastRowY - 170;

    // The multiplier buttons are named by their multiplier; "0" is MAX.
    const char* multipliers[] = {"1", "10", "100", "0"};
    const char* captions[] = {"x1", "x10", "x100", "MAX"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& choice =
            Rect(card, multipliers[i], {-150 + 100.0f * static_cast<float>(i), multipliersY}, {86, 50});
        auto& image = AddImage(choice, "MultiplierButton");
        // The press passes on the button's image rather than a number, so the multiplier has to be
        // found through the object's name.
        choice.AddComponent<Button>().onClick.push_back([&panel, &image] { panel.UIChangeMultiplier(&image); });
        Label(choice, "Caption", {0, 0}, {80, 40}, captions[i], 22, ink);
        // The x1 button starts as the current one, so the panel has a selected image before the
        // first press.
        if (i == 0) {
            panel.currentUIImageMuliplier = &image;
        }
    }

    SceneObject& buy = Rect(card, "BuyButton", {0, buyY}, {260, 80});
    // Kept in the panel as well, because AimTutorialHands points the hint's hand at the floor
    // panel's button.
    panel.updateButton = &AddButton(buy, "BuyButton");
    AddBounce(buy);
    panel.updateButton->onClick.push_back([&panel] { panel.ChangeUpdate(); });
    buy.AddComponent<AudioSource>().clip = scene.AudioClips().Add({"PurchaseClick"});
    AddImage(Rect(buy, "Coin", {-95, 0}, {34, 34}), "Coin");
    panel.cost = &Label(buy, "Cost", {15, 0}, {200, 50}, "0", 30, cream);

    SceneObject& close = Rect(card, "Close", {195, top - 25}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&panel] { panel.UICancelUpdate(); });

    // A purchase sends an arrow from the buy button to the level, which bounces.
    const Sprite* arrow = Picture("LevelArrow", 40, 48);
    // FlyStart repeats the buy button's place and FlyEnd that of the level text, so moving either
    // of those means moving its marker. The sprite pointer is captured by value, since the
    // template's function may run after this method has returned.
    auto& flight = panel.panelUpdate->AddComponent<AnimationHud>();
    flight.animationsData.push_back({ObjectTemplate("LevelArrow",
                                                    [arrow](SceneObject& icon) {
                                                        icon.size = {40, 48};
                                                        icon.AddComponent<Image>().sprite = arrow;
                                                    }),
                                     &card, &panel.currentLvl->Object(), &Rect(card, "FlyStart", {0, buyY}, {0, 0}),
                                     &Rect(card, "FlyEnd", {60, top - 145}, {0, 0})});
}

// Builds the chooser's three tabs, its six slots shared by all tabs, and its navigation buttons.
// AimTutorialHands later finds the card, Slot0, its Picture and Next by name, so these names and
// their nesting must stay as they are.
void SceneBuilder::BuildChooser(SceneObject& parent) {
    SceneObject& root = Panel(parent, "PanelChooseItem");
    auto& chooser = root.AddComponent<UIChooseProduct>();
    gm->panelChooseItem = &root;
    // Low enough to leave room for the tutorial's hint between it and the top bar.
    SceneObject& card = Rect(root, "Card", {0, -50}, {460, 640});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 285}, {420, 46}, "NEW FLOOR", 32, cream);

    const char* tabs[] = {"PRODUCT", "WORKER", "WALL"};
    for (int tab = 0; tab < 3; ++tab) {
        SceneObject& header =
            Rect(card, std::string("Tab") + tabs[tab], {-145 + 145.0f * static_cast<float>(tab), 225}, {136, 50});
        // The tutorial reads a header as open when its sprite's name says "pressed".
        chooser.pressedUI.push_back(Picture("Tab" + std::to_string(tab) + "_pressed"));
        // One pressed and one simple sprite per tab, pushed in tab order, keep these two lists in
        // step with topSelectedUI.
        chooser.simpleUI.push_back(Picture(std::string("Tab") + std::to_string(tab)));
        auto& image = AddImage(header, "Tab" + std::to_string(tab));
        // The first tab starts open and takes the pressed sprite just pushed; the others take
        // their simple one.
        image.sprite = tab == 0 ? chooser.pressedUI.back() : chooser.simpleUI.back();
        chooser.topSelectedUI.push_back(&image);
        Label(header, "Caption", {0, 0}, {130, 40}, tabs[tab], 20, cream);
    }
    // In the order of the tabs: coin for product, speed for worker, mood for wall.
    chooser.imageChoiceBottom = {Picture("Coin"), Picture("SpeedIcon"), Picture("MoodIcon")};

    for (int slot = 0; slot < 6; ++slot) {
        // Three slots to a line. Slot 4 has remainder 1 and quotient 1, so it stands at x = 0, y =
        // -90. The division has to stay in integers: as a float, each slot would sit lower than
        // the one before it.
        const float x = -145 + 145.0f * static_cast<float>(slot % 3);
        const float y = 100 - 190.0f * static_cast<float>(slot / 3);
        SceneObject& cell = Rect(card, "Slot" + std::to_string(slot), {x, y}, {132, 176});
        AddImage(cell, "SlotBack");
        SceneObject& pictureObject = Rect(cell, "Picture", {0, 22}, {100, 100});
        auto& picture = AddImage(pictureObject, "0");
        // A local copy of the pointer, because using the member in the handler would capture the
        // builder itself.
        Tutorial* guide = tutorial;
        pictureObject.AddComponent<Button>().onClick.push_back([&chooser, &picture, guide] {
            chooser.ChooseProduct(&picture);
            // Checked at each press, not when the chooser is built, so the guidance ends once the
            // tutorial is finished while the choice goes on working.
            if (!guide->finished) {
                guide->OnClick_Item_PointAtNext();
            }
        });
        // Each slot adds one entry to productSelection, nameChoiceText, imageBottom and
        // textValueBottom, so a slot's number is its index in all four.
        chooser.productSelection.push_back(&picture);
        chooser.nameChoiceText.push_back(&Label(cell, "Title", {0, -46}, {124, 24}, "PROFIT:", 16, gold));
        chooser.imageBottom.push_back(&AddImage(Rect(cell, "Icon", {-44, -70}, {22, 22}), "Coin"));
        chooser.textValueBottom.push_back(&Label(cell, "Value", {12, -70}, {100, 26}, "", 20, cream));
    }

    // High enough over the card's foot for the tutorial's hand to point at Next from under it.
    constexpr float navigationY = -244;
    // The buttons' lower edge is at -244 - 32 = -276, 44 above the card's foot at -320. The
    // tutorial's hand is 39 tall and keeps a gap of about 4.4, so it just fits. BACK starts
    // hidden, as nothing comes before the first tab.
    SceneObject& previous = Rect(card, "Previous", {-130, navigationY}, {150, 64});
    AddButton(previous, "NavButton").onClick.push_back([&chooser] { chooser.SwitchChoice(-1); });
    Label(previous, "Caption", {0, 0}, {140, 44}, "BACK", 24, cream);
    previous.SetActive(false);
    SceneObject& next = Rect(card, "Next", {130, navigationY}, {150, 64});
    Tutorial* guide = tutorial;
    AddButton(next, "NavButton").onClick.push_back([&chooser, guide] {
        chooser.SwitchChoice(1);
        if (!guide->finished) {
            guide->OnClick_Next_ShowStepDescriptionAndSendFBEvent();
        }
    });
    Label(next, "Caption", {0, 0}, {140, 44}, "NEXT", 24, cream);
    // In the same place as NEXT and hidden at first: the two must not show together, and the
    // hand's position for NEXT serves for both.
    SceneObject& done = Rect(card, "DONE", {130, navigationY}, {150, 64});
    AddButton(done, "BuyButton").onClick.push_back([&chooser] { chooser.FinishChoice(); });
    Label(done, "Caption", {0, 0}, {140, 44}, "DONE", 24, cream);
    done.SetActive(false);
    chooser.buttonPrevious = &previous;
    chooser.buttonNext = &next;
    chooser.buttonDone = &done;
    // Indexes follow the order of the tabs, so this must come after the loop that fills
    // topSelectedUI.
    tutorial->selectItemImg = chooser.topSelectedUI[0];
    tutorial->selectWorkerImg = chooser.topSelectedUI[1];
    tutorial->selectWallsImg = chooser.topSelectedUI[2];

    const Sprite* tick = Picture("Daw", 48, 48);
    // Stored under its name in the scene's templates, not in a field of the chooser, so the name
    // is what finds it.
    scene.Templates().Add(ObjectTemplate("Daw", [tick](SceneObject& mark) {
        mark.localPosition = {36, 36, 0};
        mark.size = {44, 44};
        mark.AddComponent<Image>().sprite = tick;
    }));
}

// Builds the reward panel without Panel, because the shade and the blocker belong on the backdrop
// that fades, not on the root. It therefore does the registering itself. The layer for the flying
// coin and the coin burst are siblings of the root, so switching the root off leaves them alone.
void SceneBuilder::BuildRewardPanel(SceneObject& parent) {
    SceneObject& root = Rect(parent, "PanelReward", {0, 0}, {0, 0});
    root.SetActive(false);
    overlays.push_back(&root);
    panels.push_back(&root);
    // Everything under the backdrop fades as the coin flies: each part has an image or a text.
    SceneObject& backdrop = Rect(root, "Backdrop", {0, 0}, {canvasWidth, canvasHeight});
    FillScreen(backdrop);
    auto& shade = AddImage(backdrop, "PanelShade", {0, 0, 0, 0.713f});
    auto& cover = backdrop.AddComponent<PointerBlocker>();
    tutorial->panelCovers.push_back(&cover);
    AddImage(Rect(backdrop, "Card", {0, 0}, {380, 330}), "PanelCard");
    Label(backdrop, "Title", {0, 120}, {360, 50}, "REWARD", 34, cream);
    Text& amount = Label(backdrop, "Amount", {0, -20}, {300, 50}, "0", 36, gold);
    SceneObject& collect = Rect(backdrop, "CollectButton", {0, -110}, {200, 70});
    Button& collectButton = AddButton(collect, "BuyButton");
    Label(collect, "Caption", {0, 0}, {190, 50}, "COLLECT", 26, cream);

    const Sprite* coin = Picture("Coin");
    SceneObject& coinObject = Rect(backdrop, "RewardCoin", {0, 50}, {80, 80});
    AddImage(coinObject, "Coin");
    auto& reward = coinObject.AddComponent<MoveToCoinsTopPanel>();
    reward.coinTemplate = ObjectTemplate("RewardCoin", [coin](SceneObject& flying) {
        flying.size = {80, 80};
        flying.AddComponent<Image>().sprite = coin;
    });
    // Outside the backdrop, so the flying coin does not fade with the panel. It goes into overlays
    // but not into panels, since it covers nothing.
    SceneObject& flyLayer = Rect(parent, "FlyLayer", {0, 0}, {0, 0});
    overlays.push_back(&flyLayer);
    reward.parentForFly = &flyLayer;
    // The same offset as RewardCoin in the backdrop, and the template has the same size, so the
    // flying coin starts exactly over the one shown.
    reward.startFlyPoint = &Rect(flyLayer, "FlyFrom", {0, 50}, {0, 0});
    // Both lookups are dereferenced at once: the top bar and its coin icon must be built before
    // this method runs.
    SceneObject& coinIcon = *canvas->FindChild("TopBar")->FindChild("CoinIcon");
    // The icon's position is relative to the bar; adding the bar's own gives a point for the fly
    // layer, which is not inside the bar.
    const Vec3 iconAt = coinIcon.Parent()->localPosition + coinIcon.localPosition;
    reward.pointFly = &Rect(flyLayer, "FlyTo", {iconAt.x, iconAt.y}, {0, 0});
    // Tied to the bar, so the coin's goal keeps to the icon when the bar moves with the canvas.
    Pin(*reward.pointFly, Anchor::MiddleOf(*coinIcon.Parent()));
    reward.imageCoinIncrease = &coinIcon;
    reward.panelReward = &shade;
    reward.cover = &cover;
    reward.buttonClosePanelReward = &collectButton;
    reward.bottomText = &amount;
    collectButton.onClick.push_back([&reward] { reward.CallAnimationClose(); });
    gm->rewardPanel = &reward;

    SceneObject& burst = Rect(parent, "CoinEffect", {0, 0}, {0, 0});
    burst.SetActive(false);
    overlays.push_back(&burst);
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.particle = coin;
    particles.count = 24;
    particles.duration = 2;
    particles.spread = 220;
    // Effects stands on an object of its own, so it stays active while the burst it points to is
    // switched off.
    scene.CreateObject("Effects").AddComponent<Effects>().coinEffect = &particles;
}

// Builds the note for short messages. The component sits on the layer, which stays active, and
// only the note is hidden, so the component can show it again. The height for news is counted from
// the middle of the canvas: half its height, less the top bar and half the booster bar, which is
// the booster bar's own middle.
void SceneBuilder::BuildToast(SceneObject& parent) {
    SceneObject& layer = Rect(parent, "ToastLayer", {0, 0}, {canvasWidth, canvasHeight});
    FillScreen(layer);
    auto& toast = layer.AddComponent<UIToast>();
    toast.note = &Rect(layer, "Toast", {0, 0}, {330, 66});
    toast.note->SetActive(false);
    toast.background = &AddImage(*toast.note, "Toast");
    // As wide as the note's rim allows: the support address goes on one line of its own.
    toast.label = &Label(*toast.note, "Text", {0, 0}, {312, 54}, "", 19, cream);
    toast.label->bold = true;
    // News shows over the booster bar: the coins above it stay in sight, and so do the panels below.
    toast.newsHeight = canvasHeight / 2 - topBarHeight - boosterBarHeight / 2;
}
