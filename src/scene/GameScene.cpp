/*
 * Assembles the game's object tree in code (sky, top bar, scrolling building, panels, templates
 * and sounds) and wires the components together through pointers and click handlers.
 * BuildGameScene clears the global instance pointers, then a temporary SceneBuilder does
 * everything in one pass. The order of its steps matters, because later ones use pointers that
 * earlier ones stored: floors need the upgrade panel and the lift tap, the chooser needs the
 * tutorial. Handlers hold components, not the builder, which is gone by the time they run.
 */
#include "scene/GameScene.h"

#include <string>
#include <vector>

#include "floor/BoxBehavior.h"
#include "floor/BoxMoveToCar.h"
#include "floor/CallUpdate.h"
#include "floor/CarArrivalTime.h"
#include "floor/CarBehavior.h"
#include "floor/FloorsManager.h"
#include "floor/InicCostEmptyFloor.h"
#include "floor/MachineryAcceleration.h"
#include "floor/VerticalAccelerationClick.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/ProductDataProfit.h"
#include "game/UIGetLvl.h"
#include "game/UpdateData.h"
#include "game/UpgradeBoosts.h"
#include "monetisation/AdsManager.h"
#include "persistence/DebugSavePanel.h"
#include "persistence/SaveManager.h"
#include "persistence/UIFixSizeDebugSavePanel.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PointerBlocker.h"
#include "platform/ParticleSystem.h"
#include "platform/RawImage.h"
#include "platform/ScrollView.h"
#include "platform/Scene.h"
#include "platform/TapArea.h"
#include "platform/Text.h"
#include "ui/AnimationHud.h"
#include "ui/Effects.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIClouds.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIInicializationOneUpdate.h"
#include "ui/UIMoveScroll.h"
#include "ui/UISetFloors.h"
#include "ui/UIUpdateBehavior.h"

using namespace GameLayout;

namespace {

// Colours of the game's texts.
constexpr Color ink{0.16f, 0.11f, 0.07f, 1};
constexpr Color cream{1.0f, 0.97f, 0.88f, 1};
constexpr Color gold{1.0f, 0.84f, 0.25f, 1};

// The box parent's conveyor height and the lift's bottom, in their own coordinates.
constexpr float conveyorY = -30;
// Shared by the shaft on each floor, the shaft in the loading bay and the lift itself, so that all
// of them line up in one column.
constexpr float conveyorEndX = -230.4f;
// In lift units: BuildLift multiplies it by liftScale to get building units, so -16 here is 320
// building units below the lift's origin.
constexpr Vec3 liftBottom{-0.44f, -16, 0};
// Lift units are this many building units; chosen so that the lift's few units span the building.
constexpr float liftScale = 20;

// Besides helpers that make one kind of part, it holds the pointers one build step leaves for a
// later one. They start null and are filled during Build, so moving a step before the one that
// fills its pointer stores or dereferences null.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& target) : scene(target) {}

    void Build();

private:
    // The position is the rectangle's centre, measured from the parent's centre with y pointing
    // up. Siblings are drawn in the order they are created, so the order of these calls is also
    // the order of layers.
    SceneObject& Rect(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
        SceneObject& object = scene.CreateObject(std::move(name), &parent);
        object.localPosition = {position.x, position.y, 0};
        object.size = size;
        return object;
    }
    // The width and height belong to the sprite, not to the object that shows it. AddImage uses
    // the default 100 by 100, so code that needs another sprite size calls this directly.
    const Sprite* Picture(const std::string& name, float width = 100, float height = 100) {
        return scene.Sprites().Add({name, width, height});
    }
    Image& AddImage(SceneObject& object, const std::string& sprite, Color color = Colors::White) {
        auto& image = object.AddComponent<Image>();
        image.sprite = Picture(sprite);
        image.color = color;
        return image;
    }
    // Puts the text on an existing object, where Label first makes a child object for it. The
    // returned component leads back to its object through Object().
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
    // Derives the other two looks from the sprite's name: "BuyButton" also registers
    // "BuyButtonPressed" and "BuyButtonDisabled". A new button picture therefore needs all three
    // names.
    Button& AddButton(SceneObject& object, const std::string& sprite) {
        auto& image = AddImage(object, sprite);
        auto& button = object.AddComponent<Button>();
        button.targetGraphic = &image;
        button.normalSprite = image.sprite;
        button.pressedSprite = Picture(sprite + "Pressed");
        button.disabledSprite = Picture(sprite + "Disabled");
        return button;
    }
    // A glow behind an upgrade button: lit while the upgrade is affordable.
    void AddGlow(SceneObject& button) {
        // The glow sticks out 12 units on each side: a 72 by 40 floor button gets a 96 by 64 glow.
        SceneObject& glow = Rect(button, "Glow", {0, 0}, {button.size.x + 24, button.size.y + 24});
        AddImage(glow, "Glow").SetEnabled(false);
        auto& pulse = glow.AddComponent<Animator>();
        // The animation is chosen now but the animator starts off, like the image above; both have
        // to be switched on for the glow to show and pulse.
        pulse.Play("Glow");
        pulse.SetEnabled(false);
    }
    // An energy bar under a tapped machine.
    Image& AddEnergyBar(SceneObject& machine) {
        // Placed from the machine's lower edge: for a height of 104 the centre is at -62 and the
        // bar's top at -56, which leaves a gap of 4 under the machine.
        SceneObject& bar = Rect(machine, "EnergyBar", {0, -machine.size.y / 2 - 10}, {machine.size.x, 12});
        AddImage(bar, "BarBack");
        auto& fill = AddImage(Rect(bar, "Fill", {0, 0}, bar.size), "EnergyFill");
        fill.fillMethod = ImageFill::Horizontal;
        fill.SetFillAmount(0);
        return fill;
    }
    // Needs liftTap, which BuildLoadingBay creates, so the bay has to be built before the floors.
    // All shafts share that one component, and a tap on any of them reaches the same lift.
    void AddLiftTap(SceneObject& shaft) {
        // Copied to a local so that the handler keeps the component's pointer; capturing the
        // member would capture the builder.
        VerticalAccelerationClick* tap = liftTap;
        shaft.AddComponent<TapArea>().onPress.push_back([tap] { tap->UpSpeedBoxes(); });
    }
    // The worker machine and the packer of a floor each get an accelerator, bar and tap area of
    // their own, so neither shares its energy bar with the other.
    MachineryAcceleration& AddAccelerator(SceneObject& machine) {
        auto& accelerator = machine.AddComponent<MachineryAcceleration>();
        accelerator.barVolumeAcceleration = &AddEnergyBar(machine);
        accelerator.SetEnabled(false);  // it switches itself on while it holds energy
        // Capturing a reference binds the component itself, not the local name, so the handler
        // stays valid after this function returns for as long as the component lives. The other
        // handlers in this class rely on the same rule.
        machine.AddComponent<TapArea>().onPress.push_back([&accelerator] { accelerator.OnActiveAcceleration(); });
        return accelerator;
    }

    void BuildCatalogues(UpdateData& tables);
    void BuildTopBar(SceneObject& canvas);
    void BuildFloor(SceneObject& floors, int index);
    void BuildLift(SceneObject& building);
    void BuildLoadingBay(SceneObject& building);
    // A full-screen panel over the building, hidden until something opens it.
    SceneObject& Panel(SceneObject& parent, std::string name);
    void BuildPanels(SceneObject& canvas);
    void BuildScrollArrows(SceneObject& parent, ScrollView& scroll);
    void BuildUpgradePanel(UIUpdateBehavior& panel, bool forFloors);
    void BuildChooser(SceneObject& parent);
    void BuildTutorialHints(SceneObject& parent);
    void BuildRewardPanel(SceneObject& parent);
    void BuildClouds(SceneObject& parent);
    void BuildTemplates();
    void BuildSound();

    Scene& scene;
    SceneObject* canvas = nullptr;
    // Carries the manager components; the top bar also hangs the Income object on it, so it must
    // exist before BuildTopBar.
    SceneObject* bootstrap = nullptr;
    GameManager* gm = nullptr;
    Lvl* level = nullptr;
    // Both upgrade panels are set by BuildPanels and handed to the buttons that open them: this
    // one to every floor, the next to the delivery sign.
    UIUpdateBehavior* floorPanel = nullptr;
    UIUpdateBehavior* deliveryPanel = nullptr;
    // This and the countdown come from BuildLoadingBay; Build passes them on to UpdateData and
    // SaveManager afterwards.
    Button* deliveryButton = nullptr;
    CarArrivalTime* countdown = nullptr;
    // Direct children of the canvas that must be drawn over the building, lowest first. Build
    // restacks them in this order at its end, so the place in the list decides what covers what.
    std::vector<SceneObject*> overlays;
    Tutorial* tutorial = nullptr;
    VerticalAccelerationClick* liftTap = nullptr;
};

// These statics outlive a scene, so without the reset a second build would start with pointers to
// the components of the first. It runs before any component is created, so that nothing set during
// the build is wiped. A new global instance pointer needs its line here.
void ResetRegistry() {
    GameManager::GM = nullptr;
    UpdateData::UD = nullptr;
    UpdateData::updates.Clear();
    SaveManager::SM = nullptr;
    Income::I = nullptr;
    UIUpdateBehavior::UB = nullptr;
    DebugSavePanel::DS = nullptr;
    SoundManager::Instance = nullptr;
    Tutorial::T = nullptr;
    ProductDataProfit::PDP = nullptr;
    Lvl::LV = nullptr;
    UpgradeBoosts::UB = nullptr;
    AdsManager::In = nullptr;
    FloorsManager::In = nullptr;
    UISetFloors::UIF = nullptr;
    Effects::In = nullptr;
}

void SceneBuilder::Build() {
    canvas = &scene.CreateObject("Canvas");
    canvas->size = {canvasWidth, canvasHeight};
    // Everything below the canvas is laid out in canvas units; this one scale turns them into
    // world units.
    canvas->localScale = {worldUnitsPerCanvasUnit, worldUnitsPerCanvasUnit, 1};
    AddImage(*canvas, "Sky");
    // Built first so that the clouds are the canvas's earliest child and stay behind the building.
    BuildClouds(*canvas);

    // The bootstrap and the level component come first: the level must be created before start-up,
    // which loads the saved game into it.
    bootstrap = &scene.CreateObject("GameManager");
    // Created before the panels, because the chooser and the hints fill its fields and copy this
    // pointer into their handlers.
    tutorial = &scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    // A returning player who has finished the tutorial is welcomed back with the offline earnings.
    tutorial->openPanelEarnings = true;
    // Has to precede BuildPanels, which stores the level-up panel in the level component made here
    // and looks up the bar's coin icon by name.
    BuildTopBar(*canvas);
    // BuildPanels writes its panels into this component, so it has to exist by then.
    gm = &bootstrap->AddComponent<GameManager>();
    BuildPanels(*canvas);
    auto& tables = bootstrap->AddComponent<UpdateData>();
    auto& saves = bootstrap->AddComponent<SaveManager>();
    bootstrap->AddComponent<ProductDataProfit>();
    BuildCatalogues(tables);

    // The building scrolls: its content's position is its bottom edge, the loading bay at the bottom.
    SceneObject& view = Rect(*canvas, "BuildingView", {0, 0}, {canvasWidth, canvasHeight});
    auto& scroll = view.AddComponent<ScrollView>();
    // The content has no size of its own and sits on the view's bottom edge, so its children are
    // placed by their height above that edge.
    SceneObject& building = Rect(view, "Content", {0, -canvasHeight / 2}, {0, 0});
    scroll.content = &building;
    // Goes before the floors because it creates the lift tap, and after the panels because its
    // sign opens the delivery panel.
    BuildLoadingBay(building);
    SceneObject& floorList = Rect(building, "FloorList", {0, loadingBayHeight}, {canvasWidth, 0});
    // Rectangles are placed by their centres, so the half floor of offset puts the bottom edge of
    // floor 0 exactly on top of the loading bay. Floor i is then centred floorHeight * (i + 0.5)
    // above the bay.
    SceneObject& floors = Rect(floorList, "Floors", {0, floorHeight / 2}, {canvasWidth, 0});
    floors.AddComponent<UISetFloors>();
    gm->rootFloors = &floors;
    for (int i = 0; i < floorCount; ++i) {
        BuildFloor(floors, i);
    }
    // Added after the floor list, so the boxes it carries are drawn in front of the floors.
    BuildLift(building);
    saves.carArrivalTime = countdown;
    tables.GlowClock = deliveryButton;
    BuildScrollArrows(*canvas, scroll);

    BuildTemplates();
    BuildSound();
    gm->canvas = canvas;
    // The sprite is given the same 180 by 110 as the truck object in the loading bay.
    gm->carForInicUpdatePanel = Picture("Truck", 180, 110);
    // These two names are the ones AddButton derives from "BuyButton", so the pictures given to
    // the manager match those of the buy buttons.
    gm->basicPressedSpriteHudUpgrade = Picture("BuyButtonPressed");
    gm->pressedNotCoinsSpriteHudUpgrade = Picture("BuyButtonDisabled");
    gm->tutorial = tutorial;
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    scene.CreateObject("FloorsManager").AddComponent<FloorsManager>();

    // The top bar and the panels were made early for their references; they are drawn over the building.
    for (SceneObject* overlay : overlays) {
        // Each overlay is moved to the end in turn, so they finish in list order with the last on
        // top. From Clouds, TopBar, Panel, BuildingView and a list of Arrows, TopBar, Panel, the
        // result is Clouds, BuildingView, Arrows, TopBar, Panel.
        overlay->SetSiblingIndex(static_cast<int>(canvas->ChildCount()) - 1);
    }
}

// Each list is filled by ascending number, so an entry's index is its product, worker or wall
// number. Entries may not be skipped or reordered.
void SceneBuilder::BuildCatalogues(UpdateData& tables) {
    // Each product picture is named by its product number; some are taller than wide.
    for (int p = 0; p < productCount; ++p) {
        // Products 3, 8, 13 and so on are the tall ones, at 80 by 130; the rest are 120 by 120.
        const bool tall = p % 5 == 3;
        tables.products.push_back(Picture(std::to_string(p), tall ? 80.0f : 120.0f, tall ? 130.0f : 120.0f));
    }
    for (int w = 0; w < workerCount; ++w) {
        // Two pictures for each worker, the standing figure and the square card. They are added in
        // the same pass, so one index fits both lists.
        tables.workers.push_back(Picture("Worker" + std::to_string(w), 60, 100));
        tables.worker_sprites.push_back(Picture("WorkerCard" + std::to_string(w), 120, 120));
    }
    for (int w = 0; w < wallCount; ++w) {
        tables.walls.push_back(Picture("Wall" + std::to_string(w), canvasWidth, floorHeight));
    }
    // A new floor every six levels: in play the gate of each floor opens a little before its price
    // is saved up, so the opening lock is the first sign of the next floor.
    tables.openFloorEachAmountLvl = 6;
}

void SceneBuilder::BuildTopBar(SceneObject& parent) {
    // With a height of 80 and its centre 40 below the canvas's top edge, the bar touches that
    // edge.
    SceneObject& bar = Rect(parent, "TopBar", {0, canvasHeight / 2 - 40}, {canvasWidth, 80});
    // The first overlay to be listed, so the panels made later are drawn over the bar.
    overlays.push_back(&bar);
    AddImage(bar, "TopBar");
    bar.AddComponent<PointerBlocker>();

    // The wallet lives under the bootstrap while its two labels live in the bar, so it does not
    // depend on the bar's object being active.
    SceneObject& income = bootstrap->AddChild("Income");
    auto& wallet = income.AddComponent<Income>();
    AddImage(Rect(bar, "CoinIcon", {-205, 12}, {34, 34}), "Coin");
    wallet.textCoins = &Label(bar, "Coins", {-95, 12}, {180, 36}, "0", 30, cream, TextAlignment::Left);
    // Right-aligned, with its right edge at -112 + 73 = -39. The "/s" label below starts at -22 -
    // 17 = -39, so the unit stays next to the number however many digits it has. Move or resize
    // the two together.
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
    // The button starts locked and its pulse stopped; the level component holds the button through
    // lvlUp.
    level->lvlUp->SetInteractable(false);
    auto& pulse = levelUp.AddComponent<Animator>();
    pulse.Play("Pulse");
    pulse.SetEnabled(false);
    auto& raise = levelUp.AddComponent<UIGetLvl>();
    // The handler is added after the button was made because the component it calls is created on
    // the same object only just above.
    level->lvlUp->onClick.push_back([&raise] { raise.GetLvl(1); });
}

// Builds one floor in its locked state: all its machinery is present, with production switched off
// and a cover over it. It reads floorPanel and liftTap, so the panels and the loading bay must be
// there already.
void SceneBuilder::BuildFloor(SceneObject& floors, int index) {
    SceneObject& floor = Rect(floors, "Floor" + std::to_string(index), {0, floorHeight * static_cast<float>(index)},
                              {canvasWidth, floorHeight});
    // Children in drawing order; the worker machine is third from last and the locked cover second from last.
    auto& wall = AddImage(Rect(floor, "Wall", {0, 0}, floor.size), "Wall0");
    SceneObject& shaft = Rect(floor, "LiftShaft", {conveyorEndX, 0}, {34, floorHeight});
    AddImage(shaft, "LiftShaft");
    AddLiftTap(shaft);

    // The belt lies 22 below the line on which the boxes run. Being 380 wide around x -45, it
    // reaches from 145, near the machine, to -235, just past the middle of the lift shaft.
    SceneObject& conveyor = Rect(floor, "Conveyor", {-45, conveyorY - 22}, {380, 14});
    AddImage(conveyor, "Conveyor");
    auto& conveyorAnimation = conveyor.AddComponent<Animator>();
    conveyorAnimation.Play("Conveyor");

    SceneObject& machine = Rect(floor, "Machine", {150, 28}, {96, 104});
    AddImage(machine, "Machine");
    machine.AddComponent<Animator>().Play("Idle");
    AddAccelerator(machine);

    SceneObject& packer = Rect(floor, "Packer", {10, 8}, {76, 70});
    AddImage(packer, "Packer");
    // Kept, like the belt's animator, because the production component further down is given both.
    auto& packerAnimation = packer.AddComponent<Animator>();
    packerAnimation.Play("Packer");
    AddAccelerator(packer);

    SceneObject& workerPicture = Rect(floor, "Worker", {208, 8}, {46, 92});
    // Created without a picture; the production component receives it below.
    auto& worker = workerPicture.AddComponent<RawImage>();

    Text& price = Label(floor, "Price", {-40, 84}, {150, 30}, "0", 22, cream, TextAlignment::Left);
    // A child of the price label, so its -150 is measured from there and lands at x -190 on the
    // floor. Moving or hiding the price takes the badge along. Numbers shown start at 1, so index
    // 0 reads "1".
    Text& number = Label(price.Object(), "FloorNumber", {-150, 0}, {30, 30}, std::to_string(index + 1), 20, ink);
    AddImage(number.Object(), "FloorBadge");
    auto& productInfo = AddImage(Rect(floor, "ProductInfo", {-150, 84}, {32, 32}), "0");

    // An empty holder at the floor's centre, so that positions given to the boxes inside it are
    // floor coordinates. It comes after the machines, and the boxes are therefore drawn in front
    // of them.
    SceneObject& boxes = Rect(floor, "Boxes", {0, 0}, {0, 0});

    // Named "FLOOR" until it first runs and adds its index: the chooser builds the key from that.
    SceneObject& machineButton = Rect(floor, "FLOOR", {196, 82}, {72, 40});
    AddButton(machineButton, "UpgradeButton");
    AddGlow(machineButton);
    Label(machineButton, "Level", {0, 0}, {72, 40}, "LEVEL 1", 14, cream);
    // All floors open the same panel object; it is not built once per floor.
    machineButton.AddComponent<CallUpdate>().panelUpdate = floorPanel;
    auto& production = machineButton.AddComponent<WorkerMachineryBehavior>();
    production.SetEnabled(false);  // a locked floor makes nothing
    // From here on the component is given the parts made above. It is the single link between
    // them, so a part that is replaced has to be passed on here too.
    production.rootBoxesSapwn = &boxes;
    production.machinery = &machine;
    production.costProductUI = &price;
    production.machineryBoxPacker = &packerAnimation;
    production.machineryHorizontalLine = &conveyorAnimation;
    production.wall = &wall;
    production.worker = &worker;
    production.infoProductUI = &productInfo;

    SceneObject& cover = Rect(floor, "LockedCover", {0, 0}, floor.size);
    AddImage(cover, "LockedFloor");
    cover.AddComponent<PointerBlocker>();
    Label(cover, "Title", {0, 70}, {300, 34}, "NEW FLOOR", 26, cream);
    auto& purchase = cover.AddComponent<InicCostEmptyFloor>();
    // The cover's purchase component points at this floor's production, which ties buying a floor
    // to the machine behind that cover.
    purchase.workerMachineryBehavior = &production;
    SceneObject& buy = Rect(cover, "BuyButton", {-90, -10}, {150, 56});
    // The tags tell the two ways to pay apart: "Simple" for coins here and "Ads" for the video
    // button below.
    buy.SetTag("Simple");
    Button& coins = AddButton(buy, "BuyButton");
    // Both pay buttons start locked and their shine starts off, so a floor that nothing has
    // evaluated yet cannot be bought.
    coins.SetInteractable(false);
    // The pressed button itself is passed along, so the purchase can tell which one it came from.
    coins.onClick.push_back([&purchase, &coins] { purchase.ByFloor(coins); });
    purchase.textCostFloor = &Label(buy, "Price", {14, 0}, {110, 40}, "", 22, cream);
    AddImage(Rect(buy, "Coin", {-52, 0}, {28, 28}), "Coin");
    AddImage(Rect(buy, "Affordable", {0, 0}, buy.size), "ButtonShine").SetEnabled(false);
    SceneObject& video = Rect(cover, "VideoButton", {90, -10}, {150, 56});
    video.SetTag("Ads");
    Button& watch = AddButton(video, "VideoButton");
    watch.SetInteractable(false);
    watch.onClick.push_back([&purchase] { purchase.OnClick_UnlockForVideo(); });
    purchase.textCostAdsFloor = &Label(video, "Price", {14, 0}, {110, 40}, "", 22, cream);
    AddImage(Rect(video, "Play", {-52, 0}, {28, 28}), "VideoIcon");
    AddImage(Rect(video, "Affordable", {0, 0}, video.size), "ButtonShine").SetEnabled(false);
    // The last child of the cover and as large as the floor, so while it is active it is drawn
    // over both pay buttons.
    SceneObject& lock = Rect(cover, "LevelLock", {0, 0}, floor.size);
    AddImage(Rect(lock, "Shade", {0, 0}, floor.size), "LevelLockShade");
    AddImage(Rect(lock, "Padlock", {0, 10}, {56, 64}), "Padlock");
    Label(lock, "Text", {0, -48}, {240, 32}, "LEVEL", 24, cream);

    // Has to stay the last child: it keeps the cover second from last, and it draws the line
    // between floors over the cover as well.
    AddImage(Rect(floor, "Ceiling", {0, floorHeight / 2 - 4}, {canvasWidth, 8}), "Ceiling");
}

void SceneBuilder::BuildLift(SceneObject& building) {
    // The lift carries the boxes and nothing else: a tap speeds up every child.
    const float storeY = loadingBayHeight - 60;
    SceneObject& lift = Rect(building, "Lift", {0, 0}, {0, 0});
    lift.localScale = {liftScale, liftScale, 1};
    // Solves position + liftBottom * liftScale = (conveyorEndX, storeY), so that the lift's bottom
    // meets the store. For x that is -230.4 + 0.44 * 20 = -221.6, and for y it is storeY + 320.
    lift.localPosition = {conveyorEndX - liftBottom.x * liftScale, storeY - liftBottom.y * liftScale, 0};
    gm->liftForAllBoxes = &lift;
}

void SceneBuilder::BuildLoadingBay(SceneObject& building) {
    // Centred at half its height, so the bay's lower edge lies on the bottom of the scrolling
    // content.
    SceneObject& bay = Rect(building, "LoadingBay", {0, loadingBayHeight / 2}, {canvasWidth, loadingBayHeight});
    AddImage(bay, "LoadingBay");
    SceneObject& shaft = Rect(bay, "LiftShaft", {conveyorEndX, 35}, {34, 110});
    AddImage(shaft, "LiftShaft");
    // The one lift accelerator of the scene. It must be set before the next line and before any
    // floor is built, since AddLiftTap copies the pointer as it is at that moment.
    liftTap = &shaft.AddComponent<VerticalAccelerationClick>();
    AddLiftTap(shaft);

    SceneObject& store = Rect(bay, "Store", {-180, 20}, {110, 90});
    AddImage(store, "Store");
    gm->currentAmountBoxesStore = &Label(store, "StoreBoxes", {0, 10}, {100, 28}, "0", 22, cream);
    gm->currentAmountProfit = &Label(store, "StoreValue", {0, -18}, {100, 24}, "0", 18, gold);

    SceneObject& road = Rect(bay, "Road", {0, -70}, {canvasWidth, 70});
    AddImage(road, "Road");
    // The three stops are empty markers under the road, like the truck itself, so their local
    // positions can be compared with the truck's directly.
    SceneObject& waiting = Rect(road, "TruckWait", {-340, 10}, {0, 0});
    SceneObject& dock = Rect(road, "Bay", {-40, 10}, {0, 0});
    SceneObject& exit = Rect(road, "Exit", {340, 10}, {0, 0});

    SceneObject& manager = Rect(bay, "Manager", {-110, 10}, {44, 84});
    AddImage(manager, "Manager");
    auto& managerAnimation = manager.AddComponent<Animator>();
    managerAnimation.Play("Idle");

    SceneObject& truckObject = Rect(road, "Truck", {0, 0}, {180, 110});
    // The truck starts at the waiting point, left of the dock; that point is not handed to the
    // truck's component.
    truckObject.localPosition = waiting.localPosition;
    AddImage(truckObject, "Truck");
    truckObject.AddComponent<Animator>().Play("Drive");
    auto& truck = truckObject.AddComponent<CarBehavior>();
    truck.carSpeedMove = 6;
    // Despite its name, the left point is the dock at x -40, where the truck loads, not the
    // waiting point at -340.
    truck.pointLeft = &dock;
    truck.pointRight = &exit;
    truck.managerAnim = &managerAnimation;

    SceneObject& sign = Rect(bay, "DELIVERY", {150, 80}, {120, 64});
    deliveryButton = &AddButton(sign, "DeliverySign");
    AddGlow(sign);
    Label(sign, "Level", {0, -16}, {110, 24}, "LEVEL 1", 14, cream);
    sign.AddComponent<CallUpdate>().panelUpdate = deliveryPanel;
    sign.AddComponent<UIInicializationOneUpdate>();
    SceneObject& clock = Rect(sign, "Countdown", {0, 10}, {110, 28});
    countdown = &clock.AddComponent<CarArrivalTime>();
    countdown->countdownText = &AddText(clock, "5", 22, cream);
    countdown->carBehavior = &truck;
    countdown->SetEnabled(false);  // trucks come once a floor is open
    // The truck and the countdown point at each other, so this half of the link can be made only
    // after both exist.
    truck.carArrivalTime = countdown;
}

// Panels are listed as overlays in the order of these calls, so a panel built later covers one
// built earlier when both are open. The caller adds its content to the returned root.
SceneObject& SceneBuilder::Panel(SceneObject& parent, std::string name) {
    SceneObject& root = Rect(parent, std::move(name), {0, 0}, {canvasWidth, canvasHeight});
    root.SetActive(false);
    overlays.push_back(&root);
    AddImage(root, "PanelShade");
    root.AddComponent<PointerBlocker>();
    return root;
}

// The order of the calls is the stacking order: upgrade panels, bonus panels, chooser, reward,
// hints, and the debug panel on top.
void SceneBuilder::BuildPanels(SceneObject& parent) {
    const auto upgradePanel = [&](std::string name, std::string tag, bool forFloors) -> UIUpdateBehavior& {
        SceneObject& root = Panel(parent, std::move(name));
        root.SetTag(std::move(tag));
        auto& upgrade = root.AddComponent<UIUpdateBehavior>();
        // Must be set before BuildUpgradePanel, which hangs its card on this object.
        upgrade.panelUpdate = &root;
        BuildUpgradePanel(upgrade, forFloors);
        return upgrade;
    };
    floorPanel = &upgradePanel("PanelUpdateFloor", "UpdateFloor", true);
    deliveryPanel = &upgradePanel("PanelUpdateDelivery", "UpdateDelivery", false);
    gm->uiUpdateBehavior = floorPanel;

    // Builds the two coin bonus panels, which differ in name, title and the kind of video offered.
    // Its captures by reference are used only while BuildPanels runs; the click handlers inside
    // take their own.
    const auto bonusPanel = [&](std::string name, std::string title, VideoType video) -> SceneObject& {
        SceneObject& root = Panel(parent, std::move(name));
        SceneObject& card = Rect(root, "Card", {0, 0}, {400, 380});
        AddImage(card, "PanelCard");
        auto& bonus = root.AddComponent<UIGetBonusCoins>();
        Text& heading = Label(card, "Title", {0, 130}, {380, 50}, std::move(title), 34, cream);
        AddImage(Rect(card, "Coins", {0, 40}, {110, 110}), "CoinPile");
        SceneObject& free = Rect(card, "FreeButton", {-95, -110}, {170, 70});
        free.SetTag("Simple");
        Button& freeButton = AddButton(free, "BuyButton");
        freeButton.onClick.push_back([&bonus, &freeButton] { bonus.GetBonusCoins(freeButton); });
        bonus.freeButton = &Label(free, "Amount", {0, 0}, {160, 44}, "0", 26, cream);
        // The video button asks for a video; it pays through the reward panel once one was watched,
        // and the free amount stays on offer meanwhile.
        SceneObject& ads = Rect(card, "VideoButton", {95, -110}, {170, 70});
        // The video kind is captured by value because the parameter ends with this call. The ads
        // manager is looked up at the moment of the press, since it is created after the panels.
        AddButton(ads, "VideoButton").onClick.push_back([video] { AdsManager::In->ShowRewardedVideo(video); });
        AddImage(Rect(ads, "Play", {-62, 0}, {28, 28}), "VideoIcon");
        bonus.adsButton = &Label(ads, "Amount", {12, 0}, {140, 44}, "0", 26, cream);
        // Only the level-up panel hands over its heading as upLvl; the offline earnings panel
        // leaves that field alone and keeps its fixed title. Renaming the panel would change which
        // branch it takes.
        if (root.Name() != "PanelOfflineEarnings") {
            bonus.upLvl = &heading;
        }
        return root;
    };
    level->panelBonusLvlUp = &bonusPanel("PanelBonusLvlUp", "LEVEL UP!", VideoType::LevelUp);
    gm->panelOfflineEarnings = &bonusPanel("PanelOfflineEarnings", "WELCOME BACK!", VideoType::OfflineEarnings);

    BuildChooser(parent);
    BuildRewardPanel(parent);
    BuildTutorialHints(parent);

    SceneObject& debug = Panel(parent, "DebugSavePanel");
    debug.AddComponent<UIFixSizeDebugSavePanel>();
    auto& slots = debug.AddComponent<DebugSavePanel>();
    slots.save1 = &Label(debug, "Save1", {0, 240}, {460, 100}, "", 14, cream);
    slots.save2 = &Label(debug, "Save2", {0, 120}, {460, 100}, "", 14, cream);
    slots.save3 = &Label(debug, "Save3", {0, 0}, {460, 100}, "", 14, cream);
    slots.save4 = &Label(debug, "Save4", {0, -120}, {460, 100}, "", 14, cream);
    gm->debugSavePanel = &slots;
}

// One layout serves both kinds of panel; they differ in the number of value rows. Expects
// panel.panelUpdate to be set.
void SceneBuilder::BuildUpgradePanel(UIUpdateBehavior& panel, bool forFloors) {
    SceneObject& card = Rect(*panel.panelUpdate, "Card", {0, -40}, {440, 560});
    AddImage(card, "PanelCard");
    panel._name = &Label(card, "Title", {0, 240}, {400, 50}, "", 34, cream);
    panel.productImage = &AddImage(Rect(card, "Product", {-140, 150}, {100, 100}), "0");
    Label(card, "LevelCaption", {60, 175}, {200, 30}, "LEVEL", 20, gold);
    panel.currentLvl = &Label(card, "Level", {60, 135}, {200, 50}, "1", 40, cream);

    // The description, current and next lists grow together, one entry per row, so the same index
    // means the same row in all three: two entries for floors, one for delivery.
    const int rows = forFloors ? 2 : 1;
    for (int row = 0; row < rows; ++row) {
        // Row 0 is centred at 50 and row 1 at -20. With rows 60 high that leaves a gap of 10, and
        // the lower row ends at -50, above the multiplier buttons.
        const float y = 50 - 70.0f * static_cast<float>(row);
        SceneObject& line = Rect(card, "Row" + std::to_string(row), {0, y}, {400, 60});
        AddImage(line, "RowBack");
        panel.description.push_back(&Label(line, "Description", {-80, 12}, {230, 28}, "", 18, gold, TextAlignment::Left));
        panel.currentData.push_back(&Label(line, "CurrentValue", {-80, -14}, {230, 28}, "", 22, cream, TextAlignment::Left));
        AddImage(Rect(line, "Arrow", {70, -14}, {26, 20}), "ArrowRight");
        panel.nextData.push_back(&Label(line, "NextValue", {140, -14}, {110, 28}, "", 22, {0.55f, 1, 0.45f, 1}));
    }

    // The multiplier buttons are named by their multiplier; "0" is MAX.
    const char* multipliers[] = {"1", "10", "100", "0"};
    const char* captions[] = {"x1", "x10", "x100", "MAX"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& choice = Rect(card, multipliers[i], {-150 + 100.0f * static_cast<float>(i), -100}, {86, 50});
        auto& image = AddImage(choice, "MultiplierButton");
        // The handler passes the button's image, and the object it sits on carries the multiplier
        // as its name. The name is therefore data, while the caption is only what the player
        // reads.
        choice.AddComponent<Button>().onClick.push_back([&panel, &image] { panel.UIChangeMultiplier(&image); });
        Label(choice, "Caption", {0, 0}, {80, 40}, captions[i], 22, ink);
        // The panel opens with x1 as the selected multiplier.
        if (i == 0) {
            panel.currentUIImageMuliplier = &image;
        }
    }

    SceneObject& buy = Rect(card, "BuyButton", {0, -190}, {260, 80});
    panel.updateButton = &AddButton(buy, "BuyButton");
    panel.updateButton->onClick.push_back([&panel] { panel.ChangeUpdate(); });
    buy.AddComponent<AudioSource>().clip = scene.AudioClips().Add({"PurchaseClick"});
    AddImage(Rect(buy, "Coin", {-95, 0}, {34, 34}), "Coin");
    panel.cost = &Label(buy, "Cost", {15, 0}, {200, 50}, "0", 30, cream);

    SceneObject& close = Rect(card, "Close", {195, 255}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&panel] { panel.UICancelUpdate(); });

    // A purchase sends an arrow from the buy button to the level, which bounces.
    const Sprite* arrow = Picture("LevelArrow", 40, 48);
    auto& flight = panel.panelUpdate->AddComponent<AnimationHud>();
    // The two fly points repeat the positions of the buy button (0, -190) and the level number
    // (60, 135), so moving either of those means moving its point. The sprite pointer is captured
    // by value because the template runs after this function has ended.
    flight.animationsData.push_back({ObjectTemplate("LevelArrow",
                                                    [arrow](SceneObject& icon) {
                                                        icon.size = {40, 48};
                                                        icon.AddComponent<Image>().sprite = arrow;
                                                    }),
                                     &card, &panel.currentLvl->Object(), &Rect(card, "FlyStart", {0, -190}, {0, 0}),
                                     &Rect(card, "FlyEnd", {60, 135}, {0, 0})});
}

// Builds the three-step choice for a new floor: product, worker, wall. It needs the tutorial,
// since it fills its header pictures and calls it from the next button.
void SceneBuilder::BuildChooser(SceneObject& parent) {
    SceneObject& root = Panel(parent, "PanelChooseItem");
    auto& chooser = root.AddComponent<UIChooseProduct>();
    gm->panelChooseItem = &root;
    SceneObject& card = Rect(root, "Card", {0, -20}, {460, 640});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 285}, {420, 46}, "NEW FLOOR", 32, cream);

    // The index in this array is the step's number everywhere: in both lists of header sprites, in
    // the header images, in the value icons below and in the tutorial's three pictures.
    const char* tabs[] = {"PRODUCT", "WORKER", "WALL"};
    for (int tab = 0; tab < 3; ++tab) {
        SceneObject& header = Rect(card, std::string("Tab") + tabs[tab], {-145 + 145.0f * static_cast<float>(tab), 225}, {136, 50});
        // The tutorial reads a header as open when its sprite's name says "pressed".
        chooser.pressedUI.push_back(Picture("Tab" + std::to_string(tab) + "_pressed"));
        chooser.simpleUI.push_back(Picture(std::string("Tab") + std::to_string(tab)));
        auto& image = AddImage(header, "Tab" + std::to_string(tab));
        // Replaces the sprite AddImage has just set, so that step 0 starts out looking open and
        // the other two closed.
        image.sprite = tab == 0 ? chooser.pressedUI.back() : chooser.simpleUI.back();
        chooser.topSelectedUI.push_back(&image);
        Label(header, "Caption", {0, 0}, {130, 40}, tabs[tab], 20, cream);
    }
    // One icon per step, in the order of the tabs.
    chooser.imageChoiceBottom = {Picture("Coin"), Picture("SpeedIcon"), Picture("MoodIcon")};

    for (int slot = 0; slot < 6; ++slot) {
        // Three columns and two rows, with the row taken by whole division. Slot 4 has column 1
        // and row 1, which gives x = -145 + 145 = 0 and y = 100 - 190 = -90.
        const float x = -145 + 145.0f * static_cast<float>(slot % 3);
        const float y = 100 - 190.0f * static_cast<float>(slot / 3);
        SceneObject& cell = Rect(card, "Slot" + std::to_string(slot), {x, y}, {132, 176});
        AddImage(cell, "SlotBack");
        SceneObject& pictureObject = Rect(cell, "Picture", {0, 22}, {100, 100});
        // The "0" picture is a starting value; the chooser holds the image through
        // productSelection, and the click handler passes it back to say which slot was pressed.
        auto& picture = AddImage(pictureObject, "0");
        pictureObject.AddComponent<Button>().onClick.push_back([&chooser, &picture] { chooser.ChooseProduct(&picture); });
        chooser.productSelection.push_back(&picture);
        chooser.nameChoiceText.push_back(&Label(cell, "Title", {0, -46}, {124, 24}, "PROFIT:", 16, gold));
        chooser.imageBottom.push_back(&AddImage(Rect(cell, "Icon", {-44, -70}, {22, 22}), "Coin"));
        chooser.textValueBottom.push_back(&Label(cell, "Value", {12, -70}, {100, 26}, "", 20, cream));
    }

    SceneObject& previous = Rect(card, "Previous", {-130, -270}, {150, 64});
    AddButton(previous, "NavButton").onClick.push_back([&chooser] { chooser.SwitchChoice(-1); });
    Label(previous, "Caption", {0, 0}, {140, 44}, "BACK", 24, cream);
    // Hidden because the chooser starts on its first step, with nothing to go back to.
    previous.SetActive(false);
    SceneObject& next = Rect(card, "Next", {130, -270}, {150, 64});
    // A local copy, so that the handler below holds the tutorial and not the builder.
    Tutorial* guide = tutorial;
    AddButton(next, "NavButton").onClick.push_back([&chooser, guide] {
        // The step changes first, so the tutorial sees the new one open when it is told. Once the
        // tutorial is finished, the button only changes the step.
        chooser.SwitchChoice(1);
        if (!guide->finished) {
            guide->OnClick_Next_ShowStepDescriptionAndSendFBEvent();
        }
    });
    Label(next, "Caption", {0, 0}, {140, 44}, "NEXT", 24, cream);
    // Occupies exactly the place of the next button and starts hidden; the two are meant to
    // replace each other, so only one may be active at a time.
    SceneObject& done = Rect(card, "DONE", {130, -270}, {150, 64});
    AddButton(done, "BuyButton").onClick.push_back([&chooser] { chooser.FinishChoice(); });
    Label(done, "Caption", {0, 0}, {140, 44}, "DONE", 24, cream);
    done.SetActive(false);
    chooser.buttonPrevious = &previous;
    chooser.buttonNext = &next;
    chooser.buttonDone = &done;
    tutorial->selectItemImg = chooser.topSelectedUI[0];
    tutorial->selectWorkerImg = chooser.topSelectedUI[1];
    tutorial->selectWallsImg = chooser.topSelectedUI[2];

    // Registered by name in the scene's templates instead of being handed to a component. The
    // mark's offset of 36 counts from the centre of the object it is put on.
    const Sprite* tick = Picture("Daw", 48, 48);
    scene.Templates().Add(ObjectTemplate("Daw", [tick](SceneObject& mark) {
        mark.localPosition = {36, 36, 0};
        mark.size = {44, 44};
        mark.AddComponent<Image>().sprite = tick;
    }));
}

void SceneBuilder::BuildRewardPanel(SceneObject& parent) {
    // Not made with Panel: the root has no image, and the dark backdrop below it is an object with
    // an image of its own that can fade.
    SceneObject& root = Rect(parent, "PanelReward", {0, 0}, {0, 0});
    root.SetActive(false);
    overlays.push_back(&root);
    // Everything under the backdrop fades as the coin flies: each part has an image or a text.
    SceneObject& backdrop = Rect(root, "Backdrop", {0, 0}, {canvasWidth, canvasHeight});
    auto& shade = AddImage(backdrop, "PanelShade", {0, 0, 0, 0.713f});
    backdrop.AddComponent<PointerBlocker>();
    AddImage(Rect(backdrop, "Card", {0, 0}, {380, 330}), "PanelCard");
    Label(backdrop, "Title", {0, 120}, {360, 50}, "REWARD", 34, cream);
    Text& amount = Label(backdrop, "Amount", {0, -20}, {300, 50}, "0", 36, gold);
    SceneObject& collect = Rect(backdrop, "CollectButton", {0, -110}, {200, 70});
    Button& collectButton = AddButton(collect, "BuyButton");
    Label(collect, "Caption", {0, 0}, {190, 50}, "COLLECT", 26, cream);

    const Sprite* coin = Picture("Coin");
    SceneObject& coinObject = Rect(backdrop, "RewardCoin", {0, 50}, {80, 80});
    AddImage(coinObject, "Coin");
    // Sits on the coin inside the panel, although it also drives the flying copy, the backdrop and
    // the collect button through the fields set below.
    auto& reward = coinObject.AddComponent<MoveToCoinsTopPanel>();
    reward.coinTemplate = ObjectTemplate("RewardCoin", [coin](SceneObject& flying) {
        flying.size = {80, 80};
        flying.AddComponent<Image>().sprite = coin;
    });
    // A sibling of the panel, listed after it, so a flying coin is drawn over the panel and is not
    // hidden along with it.
    SceneObject& flyLayer = Rect(parent, "FlyLayer", {0, 0}, {0, 0});
    overlays.push_back(&flyLayer);
    reward.parentForFly = &flyLayer;
    // The same spot as the coin in the panel, (0, 50), so the flight appears to start from that
    // coin.
    reward.startFlyPoint = &Rect(flyLayer, "FlyFrom", {0, 50}, {0, 0});
    // Found by name and dereferenced at once, so the top bar must already be built and both names
    // must stay as they are.
    SceneObject& coinIcon = *canvas->FindChild("TopBar")->FindChild("CoinIcon");
    // Adds the bar's and the icon's offsets to get canvas coordinates: x is -205 and y is
    // canvasHeight / 2 - 40 + 12. The fly layer sits at the canvas's centre, so the sum can be
    // used there unchanged. It holds while the bar is not scaled.
    const Vec3 iconAt = coinIcon.Parent()->localPosition + coinIcon.localPosition;
    reward.pointFly = &Rect(flyLayer, "FlyTo", {iconAt.x, iconAt.y}, {0, 0});
    reward.imageCoinIncrease = &coinIcon;
    reward.panelReward = &shade;
    reward.buttonClosePanelReward = &collectButton;
    reward.bottomText = &amount;
    collectButton.onClick.push_back([&reward] { reward.CallAnimationClose(); });
    gm->rewardPanel = &reward;

    SceneObject& burst = Rect(parent, "CoinEffect", {0, 0}, {0, 0});
    // Starts inactive, and is listed after the fly layer so that the burst is drawn over the
    // flying coin.
    burst.SetActive(false);
    overlays.push_back(&burst);
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.particle = coin;
    particles.count = 24;
    particles.duration = 2;
    particles.spread = 220;
    scene.CreateObject("Effects").AddComponent<Effects>().coinEffect = &particles;
}

void SceneBuilder::BuildClouds(SceneObject& parent) {
    // Clouds drift left behind the building and start again past the right edge once far off the left.
    SceneObject& sky = Rect(parent, "Clouds", {0, 0}, {0, 0});
    // The uneven starts, three of them far out to the left, spread the clouds' returns over time.
    // Both arrays need one entry for each pass of the loop.
    const float startX[] = {-150, 130, -470, -760, -1040};
    const float heights[] = {300, 170, 240, 120, 330};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Cloud" + std::to_string(i);
        // Each cloud has its own restart point at its own height, so it comes back on the same
        // line. Both are children of the same object, which makes their positions comparable.
        SceneObject& restart = Rect(sky, name + "Start", {320, heights[i]}, {0, 0});
        SceneObject& cloud = Rect(sky, name, {startX[i], heights[i]}, {150, 70});
        AddImage(cloud, "Cloud", {1, 1, 1, 0.9f});
        cloud.AddComponent<UIClouds>().startPosition = &restart;
    }
}

void SceneBuilder::BuildTutorialHints(SceneObject& parent) {
    // A hint: a pointing hand and a short text over whatever the player should press; it takes no taps.
    const auto hint = [&](std::string name, Vec2 bubble, std::string text, Vec2 hand) -> SceneObject& {
        SceneObject& root = Rect(parent, std::move(name), {0, 0}, {0, 0});
        root.SetActive(false);
        overlays.push_back(&root);
        // The bubble is child 0 of a hint and the hand child 1, and the text is the bubble's first
        // child. The tutorial's fields are filled below by these indexes, so the order must not
        // change.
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
    // Listed before the other hints; unlike them it fills the canvas and has a pointer blocker.
    overlays.push_back(&welcome);
    AddImage(welcome, "PanelShade");
    welcome.AddComponent<PointerBlocker>();
    SceneObject& card = Rect(welcome, "Card", {0, 20}, {400, 360});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 120}, {380, 50}, "WELCOME!", 36, cream);
    Label(card, "Text", {0, 30}, {360, 110}, "Your building makes boxes and the truck pays for them. Let's open your first floor.",
          20, cream);
    SceneObject& go = Rect(card, "WelcomeButton", {0, -110}, {200, 70});
    Tutorial* guide = tutorial;
    AddButton(go, "BuyButton").onClick.push_back([guide] {
        // The current step is checked off first, and only then is the next one launched.
        guide->CheckFinishStep();
        guide->LaunchStep();
    });
    Label(go, "Caption", {0, 0}, {190, 50}, "LET'S GO", 26, cream);

    SceneObject& choose = hint("HintChooser", {0, 345}, "Pick a product for your first floor", {-120, 60});
    // Reads the chooser hint by position: bubble, then its text. The tutorial keeps this label and
    // the hand, as this one hint serves the whole chooser.
    tutorial->stepDescriptionText = choose.Child(0)->Child(0)->GetComponent<Text>();
    tutorial->fingerAnimation = choose.Child(1);
    // The chooser's hand starts off by itself, so activating the hint shows the bubble without it.
    tutorial->fingerAnimation->SetActive(false);

    // The index is the tutorial's step number, 0 to 5. A braced list is evaluated from left to
    // right, so the hints are also created and stacked in this order.
    tutorial->ObjectStep = {&welcome,
                            &choose,
                            &hint("HintUpgradeReady", {0, 160}, "An upgrade is ready! Tap your floor's button", {175, 45}),
                            &hint("HintBuyButton", {0, -365}, "Buy it: your floor makes more", {70, -255}),
                            &hint("HintLevelUp", {0, 300}, "Level up! Tap to take your bonus", {190, 340}),
                            &Rect(parent, "HintDone", {0, 0}, {0, 0})};
    // The last step has an object with nothing to draw, which keeps the list complete. It is made
    // without the helper, so it has to be switched off here, and it needs no place among the
    // overlays.
    tutorial->ObjectStep[5]->SetActive(false);
}

void SceneBuilder::BuildScrollArrows(SceneObject& parent, ScrollView& scroll) {
    SceneObject& arrows = Rect(parent, "ScrollArrows", {206, 0}, {56, 200});
    // Put at the front although it is built last, so the arrows lie over the building but under
    // the top bar and every panel.
    overlays.insert(overlays.begin(), &arrows);
    auto& mover = arrows.AddComponent<UIMoveScroll>();
    SceneObject& up = Rect(arrows, "Up", {0, 60}, {52, 52});
    // The argument is the direction: 1 for up and 0 for down.
    AddButton(up, "ArrowUp").onClick.push_back([&mover] { mover.MoveScroll(1); });
    SceneObject& down = Rect(arrows, "Down", {0, -60}, {52, 52});
    AddButton(down, "ArrowDown").onClick.push_back([&mover] { mover.MoveScroll(0); });
    tutorial->arrowsButtonsScroll = &arrows;
    tutorial->scrollGame = &scroll;
}

// The templates run later, whenever a box or a popup is made, so the sprites are registered once
// here and their pointers are captured by value.
void SceneBuilder::BuildTemplates() {
    const Sprite* closedBox = Picture("BoxClosed", 42.056f, 31.011f);
    const Sprite* liftBox = Picture("BoxLift", 42, 36);
    gm->boxTemplate = ObjectTemplate("Box", [closedBox, liftBox](SceneObject& box) {
        box.size = {46, 46};
        // Left without a sprite; the box's behaviour is given both pictures, the closed box and
        // the one for the lift.
        box.AddComponent<Image>();
        auto& behavior = box.AddComponent<BoxBehavior>();
        behavior.boxSpeedMove = 1;
        behavior.testDistantion = 0.01f;
        behavior.spriteBasicBox = closedBox;
        behavior.spriteLifterBox = liftBox;
    });

    const Sprite* coin = Picture("Coin");
    const Sprite* badge = Picture("ProfitBadge", 60, 30);
    gm->incomePopupTemplate = ObjectTemplate("IncomePopup", [coin, badge](SceneObject& popup) {
        // The offset counts from whatever object the popup is placed under.
        popup.localPosition = {-40, 60, 0};
        popup.size = {200, 40};
        auto& rise = popup.AddComponent<BoxMoveToCar>();
        rise.boxSpeedMove = 140;
        SceneObject& amount = popup.AddChild("Amount");
        amount.size = {200, 40};
        auto& label = amount.AddComponent<Text>();
        label.fontSize = 30;
        label.bold = true;
        label.color = gold;
        // The rising component gets its label here, before anything can ask it to show an amount.
        rise.textIncome = &label;
        SceneObject& profitBadge = popup.AddChild("ProfitBadge");
        profitBadge.localPosition = {0, 34, 0};
        profitBadge.size = {60, 30};
        profitBadge.AddComponent<Image>().sprite = badge;
        SceneObject& coinPicture = popup.AddChild("Coin");
        coinPicture.localPosition = {-88, 0, 0};
        coinPicture.size = {30, 30};
        coinPicture.AddComponent<Image>().sprite = coin;
    });
}

void SceneBuilder::BuildSound() {
    SceneObject& soundObject = scene.CreateObject("SoundManager");
    auto& sounds = soundObject.AddComponent<SoundManager>();
    soundObject.AddComponent<AudioSource>();
    // Pointers to the manager's clip fields, in the same order as SoundManager::cueNames: position
    // i gets the clip named by cue i, so a swap in one list alone would play the wrong sound.
    const AudioClip** clips[] = {&sounds.OpenPanel,        &sounds.ClosePanel,     &sounds.ButtonClick,
                                 &sounds.OnLevelUp,        &sounds.NotEnough,      &sounds.BoosterActivated,
                                 &sounds.OnUpgrade,        &sounds.OnFloorUnlocked, &sounds.OnGotMoneyFromTruck,
                                 &sounds.RateMePanelAppear, &sounds.GetCoinsReward, &sounds.OnVideoWatched};
    // The loop's length comes from cueNames, so the array above must have at least as many
    // entries; a new cue goes into both.
    for (std::size_t i = 0; i < SoundManager::cueNames.size(); ++i) {
        *clips[i] = scene.AudioClips().Add({std::string(SoundManager::cueNames[i])});
    }
    gm->soundManager = &sounds;

    // On an object of its own, so the looping music does not share an audio source with the sound
    // effects.
    SceneObject& music = scene.CreateObject("Music");
    auto& musicSource = music.AddComponent<AudioSource>();
    musicSource.clip = scene.AudioClips().Add({"Music"});
    musicSource.loop = true;
}

}  // namespace

// Expects a scene without the game's objects in it, since it adds a full set on every call. The
// builder is a temporary that ends with the statement, and what remains is held by the scene.
void BuildGameScene(Scene& scene) {
    ResetRegistry();
    SceneBuilder(scene).Build();
}
