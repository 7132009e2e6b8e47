#include "scene/SceneBuilder.h"

#include "boosters/BoosterProductionSpeed.h"
#include "boosters/UIBoosterInfoPanel.h"
#include "boosters/UISpeedBoostBank.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "engine/AudioSource.h"
#include "engine/ClipRect.h"
#include "floor/BoxBehavior.h"
#include "floor/BoxMoveToCar.h"
#include "floor/FloorsManager.h"
#include "game/Income.h"
#include "game/ProductDataProfit.h"
#include "game/UpgradeBoosts.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "monetisation/GoogleNativeManager.h"
#include "monetisation/MyNotificationsManager.h"
#include "monetisation/RateMe.h"
#include "persistence/DebugSavePanel.h"
#include "persistence/SaveManager.h"
#include "platform/GameSettings.h"
#include "ui/CanvasFit.h"
#include "ui/Effects.h"
#include "ui/SoundManager.h"
#include "ui/UIClouds.h"
#include "ui/UISetFloors.h"
#include "ui/UIToast.h"

using namespace GameLayout;

namespace {

void ResetRegistry() {
    Economy::EC = nullptr;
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
    AdsManager::_totalAdsCount = 0;
    GoogleNativeManager::instance = nullptr;
    AnalyticsManager::In = nullptr;
    AnalyticsManager::vellumInitialized = false;
    AnalyticsManager::WingPostInitialized = false;
    RateMe::In = nullptr;
    FloorsManager::In = nullptr;
    UISetFloors::UIF = nullptr;
    Effects::In = nullptr;
    Boosters::UIBoosterInfoPanel::instance = nullptr;
    Boosters::BoosterProductionSpeed::running = nullptr;
    UISpeedBoostBank::In = nullptr;
    UIToast::In = nullptr;
    // The bank lives as long as the program: a new scene is a new start of it.
    UITimeBehaviorBoost::closedSeconds = 0;
    UITimeBehaviorBoost::totalSecons = 0;
}

}  // namespace

void SceneBuilder::Build() {
    canvas = &scene.CreateObject("Canvas");
    canvas->size = {canvasWidth, canvasHeight};
    canvas->localScale = {worldUnitsPerCanvasUnit, worldUnitsPerCanvasUnit, 1};
    // First of all the components, so that every other one is created on the canvas fitted to the screen.
    canvasFit = &canvas->AddComponent<CanvasFit>();
    // Nothing shows past the screen's edges: a cloud drifting off it leaves no trace in the window's bands.
    canvas->AddComponent<ClipRect>();
    AddImage(*canvas, "Sky");
    BuildClouds(*canvas);

    // The bootstrap and the level component come first: the level must be created before start-up,
    // which loads the saved game into it.
    bootstrap = &scene.CreateObject("GameManager");
    tutorial = &scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    // A returning player who has finished the tutorial is welcomed back with the offline earnings.
    tutorial->openPanelEarnings = true;
    BuildTopBar(*canvas);
    BuildBoosterBar(*canvas);
    gm = &bootstrap->AddComponent<GameManager>();
    // Published now rather than at the game manager's creation: the level component, created first,
    // builds its tables by it.
    gm->economy = economy;
    Economy::EC = &gm->economy;
    BuildPanels(*canvas);
    auto& tables = bootstrap->AddComponent<UpdateData>();
    auto& saves = bootstrap->AddComponent<SaveManager>();
    bootstrap->AddComponent<ProductDataProfit>();
    BuildCatalogues(tables);

    // The building scrolls between the strips: its content's position is its bottom edge, the loading
    // bay at the bottom. The view clips it, so nothing of it is seen or pressed under the strips.
    const float viewHeight = buildingViewTop - buildingViewBottom;
    SceneObject& view =
        Rect(*canvas, "BuildingView", {0, (buildingViewTop + buildingViewBottom) / 2}, {canvasWidth, viewHeight});
    view.AddComponent<ClipRect>();
    auto& scroll = view.AddComponent<ScrollView>();
    // At the top the view shows a little sky over the last floor, not all the room the content keeps.
    scroll.hiddenTop = UISetFloors::contentBeyondFloors - loadingBayHeight - skyAboveTopFloor;
    SceneObject& building = Rect(view, "Content", {0, -viewHeight / 2}, {0, 0});
    scroll.content = &building;
    canvasFit->building = &scroll;
    BuildLoadingBay(building);
    SceneObject& floorList = Rect(building, "FloorList", {0, loadingBayHeight}, {canvasWidth, 0});
    SceneObject& floors = Rect(floorList, "Floors", {0, floorHeight / 2}, {canvasWidth, 0});
    floors.AddComponent<UISetFloors>();
    gm->rootFloors = &floors;
    for (int i = 0; i < floorCount; ++i) {
        BuildFloor(floors, i);
    }
    BuildLift(building);
    BuildFloorCelebration(building, scroll);
    BuildCarriers(*canvas);
    saves.carArrivalTime = countdown;
    tables.GlowClock = deliveryButton;
    BuildScrollArrows(*canvas, scroll);
    BuildStrips(*canvas);
    AnchorToTheStrips(view);

    BuildTemplates();
    BuildSound();
    BuildSettings();
    gm->canvas = canvas;
    gm->carForInicUpdatePanel = Picture("Truck", 180, 110);
    gm->basicPressedSpriteHudUpgrade = Picture("BuyButtonPressed");
    gm->pressedNotCoinsSpriteHudUpgrade = Picture("BuyButtonDisabled");
    gm->tutorial = tutorial;
    // Analytics first: the advertising manager starts the analytics service at the first launch.
    auto& analytics = scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    analytics.API_KEY = scene.Settings().analyticsApiKey;
    analytics.developerKey = scene.Settings().attributionDeveloperKey;
    BuildAds();
    scene.CreateObject("FloorsManager").AddComponent<FloorsManager>();
    scene.CreateObject("Notifications").AddComponent<MyNotificationsManager>().title = "Cratewick";
    BuildDiagnostics();

    // The top bar and the panels were made early for their references; they are drawn over the building.
    for (SceneObject* overlay : overlays) {
        overlay->SetSiblingIndex(static_cast<int>(canvas->ChildCount()) - 1);
    }
    BuildToast(*canvas);
    gm->panels = panels;
    AimTutorialHands();
}

void SceneBuilder::BuildCatalogues(UpdateData& tables) {
    // Each product picture is named by its product number; some are taller than wide.
    for (int p = 0; p < productCount; ++p) {
        const bool tall = p % 5 == 3;
        tables.products.push_back(Picture(std::to_string(p), tall ? 80.0f : 120.0f, tall ? 130.0f : 120.0f));
    }
    for (int w = 0; w < workerCount; ++w) {
        tables.workers.push_back(Picture("Worker" + std::to_string(w), 60, 100));
        tables.worker_sprites.push_back(Picture("WorkerCard" + std::to_string(w), 120, 120));
    }
    for (int w = 0; w < wallCount; ++w) {
        tables.walls.push_back(Picture("Wall" + std::to_string(w), canvasWidth, floorHeight));
    }
    tables.openFloorEachAmountLvl = economy.floors.levelsPerFloor;
    tables.adsFloorDivider = economy.floors.videoPriceDivider;
}

void SceneBuilder::BuildClouds(SceneObject& parent) {
    // Clouds drift left behind the building and start again past the right edge once far off the left.
    SceneObject& sky = Rect(parent, "Clouds", {0, 0}, {0, 0});
    const float startX[] = {-150, 130, -470, -760, -1040};
    const float heights[] = {300, 170, 240, 120, 330};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Cloud" + std::to_string(i);
        SceneObject& restart = Rect(sky, name + "Start", {320, heights[i]}, {0, 0});
        SceneObject& cloud = Rect(sky, name, {startX[i], heights[i]}, {150, 70});
        AddImage(cloud, "Cloud", {1, 1, 1, 0.9f});
        cloud.AddComponent<UIClouds>().startPosition = &restart;
    }
}

void SceneBuilder::BuildTemplates() {
    const Sprite* closedBox = Picture("BoxClosed", 42.056f, 31.011f);
    const Sprite* liftBox = Picture("BoxLift", 42, 36);
    gm->boxTemplate = ObjectTemplate("Box", [closedBox, liftBox](SceneObject& box) {
        box.size = {46, 46};
        box.AddComponent<Image>();
        auto& behavior = box.AddComponent<BoxBehavior>();
        behavior.boxSpeedMove = 1;
        behavior.testDistantion = 0.01f;
        behavior.spriteBasicBox = closedBox;
        behavior.spriteLifterBox = liftBox;
    });

    const Sprite* coin = Picture("Coin");
    const Sprite* badge = Picture("ProfitBadge", 60, 30);
    // It rises from the truck over the bay's people, its gold ringed in dark so that it reads on the
    // window, the wall and the sky alike. It ends its rise, x3 badge and all, inside the bay: the
    // floor above is drawn over anything reaching further.
    gm->incomePopupTemplate = ObjectTemplate("IncomePopup", [coin, badge](SceneObject& popup) {
        popup.localPosition = {10, 42, 0};
        popup.size = {200, 40};
        auto& rise = popup.AddComponent<BoxMoveToCar>();
        rise.boxSpeedMove = 140;
        // The amount starts right of its coin, however long it is.
        SceneObject& amount = popup.AddChild("Amount");
        amount.localPosition = {25, 0, 0};
        amount.size = {200, 40};
        auto& label = amount.AddComponent<Text>();
        label.alignment = TextAlignment::Left;
        label.fontSize = 30;
        label.bold = true;
        label.color = gold;
        label.outlineWidth = 2.5f;
        label.outlineColor = ink;
        rise.textIncome = &label;
        SceneObject& profitBadge = popup.AddChild("ProfitBadge");
        profitBadge.localPosition = {0, 34, 0};
        profitBadge.size = {60, 30};
        profitBadge.AddComponent<Image>().sprite = badge;
        SceneObject& coinPicture = popup.AddChild("Coin");
        coinPicture.localPosition = {-94, 0, 0};
        coinPicture.size = {30, 30};
        coinPicture.AddComponent<Image>().sprite = coin;
    });
}

void SceneBuilder::BuildSound() {
    SceneObject& soundObject = scene.CreateObject("SoundManager");
    auto& sounds = soundObject.AddComponent<SoundManager>();
    soundObject.AddComponent<AudioSource>();
    const AudioClip** clips[] = {&sounds.OpenPanel,         &sounds.ClosePanel,      &sounds.ButtonClick,
                                 &sounds.OnLevelUp,         &sounds.NotEnough,       &sounds.BoosterActivated,
                                 &sounds.OnUpgrade,         &sounds.OnFloorUnlocked, &sounds.OnGotMoneyFromTruck,
                                 &sounds.RateMePanelAppear, &sounds.GetCoinsReward,  &sounds.OnVideoWatched};
    for (std::size_t i = 0; i < SoundManager::cueNames.size(); ++i) {
        *clips[i] = scene.AudioClips().Add({std::string(SoundManager::cueNames[i])});
    }
    gm->soundManager = &sounds;

    SceneObject& music = scene.CreateObject("Music");
    auto& musicSource = music.AddComponent<AudioSource>();
    musicSource.clip = scene.AudioClips().Add({"Music"});
    musicSource.loop = true;
    musicSource.SetVolume(SoundManager::musicOnVolume);
}

void BuildGameScene(Scene& scene) {
    BuildGameScene(scene, Economy());
}

void BuildGameScene(Scene& scene, const Economy& economy) {
    ResetRegistry();
    SceneBuilder(scene, economy).Build();
}
