/*
 * Builds the strip of three boosters under the top bar, the pop-up that describes them, and the
 * chip and panel of the banked truck boost. BuildBoosterBar drives the work: BuildBooster runs
 * once per slot and returns that slot's timer, and the last timer goes on to BuildSpeedBank. The
 * slot number ties a booster together, choosing its look, component, economy entry and texts. The
 * numbers come from the builder's own economy reference, because Build publishes Economy::EC only
 * after the bar is made. AddTruckTurbo relies on the truck booster that slot 2 leaves in
 * truckBooster.
 */
#include "boosters/BoosterProductionSpeed.h"
#include "boosters/BoosterProfitValue.h"
#include "boosters/BoosterTruckSpeed.h"
#include "boosters/ReloadBoosters.h"
#include "boosters/Timer.h"
#include "boosters/UIBoosterInfoPanel.h"
#include "boosters/UISpeedBoostBank.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerBlocker.h"
#include "format/NumberSystem.h"
#include "monetisation/AdsManager.h"
#include "scene/SceneBuilder.h"

using namespace GameLayout;

namespace {

// A booster as the bar shows it: its button's picture and the colour of its sparks.
struct BoosterLook {
    // Serves as the object's name, the button's sprite and, with "Icon" added, the pop-up's
    // picture, so renaming one means renaming its sprites too.
    const char* name;
    Color sparkle;
};

// Indexed by slot. The order must match the branches in TextsOf and BuildBooster: 0 production, 1
// profit, 2 truck.
constexpr BoosterLook boosterLooks[] = {
    {"BoosterProductionSpeed", {0.55f, 1, 0.35f, 1}},
    {"BoosterProfitValue", {1, 0.85f, 0.2f, 1}},
    {"BoosterTruckSpeed", {0.4f, 0.85f, 1, 1}},
};

// How many times as much, in words where a player reads them best.
std::string TimesAs(double multiplier) {
    // Exact comparison is enough here: 2 and 3 are exact as doubles, and anything else, such as
    // 2.5, falls through to the number followed by "times".
    if (multiplier == 2) {
        return "twice";
    }
    if (multiplier == 3) {
        return "three times";
    }
    return NumberSystem::Plain(multiplier) + " times";
}

std::string ForSeconds(double seconds) {
    return seconds == 1 ? "1 second" : NumberSystem::Plain(seconds) + " seconds";
}

// The badge and the two texts of a booster's pop-up, told from the economy's numbers, so that a designer's
// longer or stronger booster says so.
struct BoosterTexts {
    std::string badge;
    std::string infoDescription;
    std::string usedDescription;
};

// Slots 0 and 1 have their own wording and any other slot gets the truck's. The braces fill
// BoosterTexts in the order its fields are declared: badge, description, then the text for a
// booster in use. For slot 0 with a multiplier of 2 and 60 seconds, the description ends "works
// twice as fast for a minute of game time."
BoosterTexts TextsOf(int slot, const Economy::Booster& pace) {
    const std::string times = NumberSystem::Plain(pace.multiplier);
    const std::string timesAs = TimesAs(pace.multiplier);
    const std::string during = ForSeconds(pace.seconds);
    if (slot == 0) {
        const std::string headline = pace.multiplier == 2   ? "Double speed!"
                                     : pace.multiplier == 3 ? "Triple speed!"
                                                            : "Speed x" + times + "!";
        return {"x" + times,
                "Production x" + times + ": the whole building works " + timesAs + " as fast for " +
                    (pace.seconds == 60 ? std::string("a minute") : during) + " of game time.",
                headline + " The building, the trucks and this timer all run " + timesAs + " as fast."};
    }
    if (slot == 1) {
        // TimesAs does not fit after "pays" here, so this sentence has its own words: 2 gives
        // "double", 3 gives "triple", and other values read as a number "times as much".
        const std::string pays = pace.multiplier == 2   ? "double"
                                 : pace.multiplier == 3 ? "triple"
                                                        : times + " times as much";
        return {"x" + times,
                "Profit x" + times + ": for " + during + " every truck pays " + timesAs + " the value of its load.",
                "Profit x" + times + "! For " + during + " every truck pays " + pays + "."};
    }
    return {"x" + times,
            "Truck speed x" + times + ": for " + during + " trucks come " + timesAs + " as often and drive " + timesAs +
                " as fast.",
            "Turbo trucks! For " + during + " they come " + timesAs + " as often."};
}

// Where the slots sit along the bar; the banked boost's chip takes the right end.
constexpr float boosterSlotX[] = {-180, -90, 0};
// At 90 units apart, buttons 86 wide leave a gap of 4. The last one ends at x = 43, and the bank's
// chip starts at 150 - 82 = 68.
constexpr Vec2 boosterSize{86, 72};
// Measured from the button's centre. The 18-high "Ready" strip spans -36 to -18, so its lower edge
// meets the bottom of the 72-high button exactly.
constexpr float stripY = -27;

}  // namespace

void SceneBuilder::BuildBoosterBar(SceneObject& parent) {
    const float barY = canvasHeight / 2 - topBarHeight - boosterBarHeight / 2;
    SceneObject& bar = Rect(parent, "BoosterBar", {0, barY}, {canvasWidth, boosterBarHeight});
    // FindChild's result is dereferenced at once, so BuildTopBar has to run before this. The pin
    // keeps the bar under the top bar when the canvas grows with a taller screen.
    Pin(bar, Anchor::BottomOf(*parent.FindChild("TopBar")));
    // Build later moves each overlay to the end of the canvas's children, in list order, which
    // draws the bar over the building made after it.
    overlays.push_back(&bar);
    AddImage(bar, "BoosterTrays");
    bar.AddComponent<PointerBlocker>();
    // The timers re-check it at their every event. It has no control on screen: reloads last 0 s, so
    // the control would be pressable only in a game's first two frames.
    auto& reload = bar.AddComponent<Boosters::ReloadBoosters>();
    std::vector<Boosters::Timer*> timers;
    for (int slot = 0; slot < 3; ++slot) {
        timers.push_back(&BuildBooster(bar, slot));
        reload.AddTimer(timers.back());
    }
    // After the loop the last timer is slot 2's, the truck booster's. Adding or reordering slots
    // would hand the bank a different timer.
    BuildSpeedBank(bar, parent, *timers.back());
    BuildBoosterInfo(parent);
}

Boosters::Timer& SceneBuilder::BuildBooster(SceneObject& bar, int slot) {
    const BoosterLook& look = boosterLooks[slot];
    SceneObject& button = Rect(bar, look.name, {boosterSlotX[slot], 0}, boosterSize);
    Button& press = AddButton(button, look.name);
    // Each branch below creates a different component; the shared base pointer lets the icon and
    // texts be set once for all three.
    Boosters::BoosterBase* booster = nullptr;
    // Bright, full-coloured sparks bursting around the picture, to read on the dark bar; they
    // are drawn under the timer's strip, which stays readable.
    SceneObject& fireworksObject = Rect(button, "Fireworks", {0, 8}, {54, 54});
    // Switched off from the start, so no sparks show before the booster that receives this
    // particle system has a use for them.
    fireworksObject.SetActive(false);
    auto& fireworks = fireworksObject.AddComponent<ParticleSystem>();
    fireworks.particle = Picture("Firework", 40, 40);
    fireworks.loop = true;
    fireworks.count = 20;
    fireworks.duration = 1.4f;
    fireworks.spread = 62;
    fireworks.color = look.sparkle;
    if (slot == 0) {
        auto& production = button.AddComponent<Boosters::BoosterProductionSpeed>();
        production.fireworks = &fireworks;
        booster = &production;
    } else if (slot == 1) {
        auto& profit = button.AddComponent<Boosters::BoosterProfitValue>();
        profit.fireworks = &fireworks;
        booster = &profit;
    } else {
        // Kept in a member as well, because AddTruckTurbo attaches the truck's animator to it
        // later.
        truckBooster = &button.AddComponent<Boosters::BoosterTruckSpeed>();
        truckBooster->fireworks = &fireworks;
        booster = truckBooster;
    }
    const Economy::Booster& pace = slot == 0   ? economy.boosters.production
                                   : slot == 1 ? economy.boosters.profit
                                               : economy.boosters.truck;
    BoosterTexts texts = TextsOf(slot, pace);
    booster->iconSprite = Picture(std::string(look.name) + "Icon");
    // Only the two descriptions are moved out of texts; its badge is still read below.
    booster->infoDescription = std::move(texts.infoDescription);
    booster->usedDescription = std::move(texts.usedDescription);

    SceneObject& badge = Rect(button, "Badge", {24, 26}, {30, 20});
    AddImage(badge, "BoosterBadge");
    AddText(badge, texts.badge, 14, cream).bold = true;

    auto& timer = button.AddComponent<Boosters::Timer>();
    timer.effectDuration = static_cast<float>(pace.seconds);
    timer.reloadDuration = static_cast<float>(pace.reloadSeconds);
    // AddButton has already set targetGraphic to the button's own image, so the timer and the
    // button share one picture.
    timer.buttonImage = press.targetGraphic;
    SceneObject& frame = Rect(button, "BarFrame", {0, stripY}, {80, 16});
    AddImage(frame, "BarBack");
    timer.progressbar = &AddImage(Rect(frame, "Fill", {0, 0}, frame.size), "EnergyFill");
    timer.progressbar->fillMethod = ImageFill::Horizontal;
    timer.timerText = &Label(frame, "Time", {0, 0}, frame.size, "", 13, cream);
    timer.timerText->bold = true;
    // Takes the same place as the timer's frame and is created after it, hidden until it is
    // wanted.
    SceneObject& ready = Rect(button, "Ready", {0, stripY}, {72, 18});
    ready.SetActive(false);
    AddImage(ready, "BoosterReady");
    AddText(ready, "READY", 12, cream).bold = true;
    ready.AddComponent<Animator>().Play("Pulse");
    timer.ready = &ready;

    // The button asks for the booster's video; its reward activates the booster.
    press.onClick.push_back([&timer, &button] {
        // The booster is selected first, since the video request carries only the reward's kind
        // and the button, not the timer. AdsManager::In is read at the press: while the bar is
        // being built it is still null. The captured names are references to components on this
        // same button, so they stay valid after BuildBooster returns.
        timer.SetSelectedBooster();
        AdsManager::In->ShowRewardedVideo(VideoType::ReloadBoosters, button);
    });
    return timer;
}

void SceneBuilder::BuildBoosterInfo(SceneObject& parent) {
    // The centre lies 50 below the booster bar and half the height is 44, which leaves a gap of 6
    // under the bar.
    const float y = canvasHeight / 2 - topBarHeight - boosterBarHeight - 50;
    SceneObject& popup = Rect(parent, "BoosterInfoPanel", {0, y}, {440, 88});
    Pin(popup, Anchor::BottomOf(*parent.FindChild("TopBar")));
    // Listed after the bar, so it ends up drawn above it.
    overlays.push_back(&popup);
    auto& info = popup.AddComponent<Boosters::UIBoosterInfoPanel>();
    // It waits out of sight; the "Show" trigger brings it in for a few seconds.
    auto& animation = popup.AddComponent<Animator>();
    animation.Play("InfoHidden");
    animation.BindTrigger("Show", "InfoShow");
    AddImage(Rect(popup, "Card", {0, 0}, popup.size), "PanelCard");
    info.icon = &AddImage(Rect(popup, "Icon", {-176, 0}, {60, 60}), "BoosterProductionSpeedIcon");
    // The text runs from x = -134 to 210: 12 clear of the icon, which ends at -146, and 10 inside
    // the card's right edge.
    info.description = &Label(popup, "Description", {38, 0}, {344, 76}, "", 17, cream, TextAlignment::Left);
}

// The chip belongs to the bar, while the panel it opens hangs from the canvas so that it can cover
// the screen. Two components share the work: the bank holds the time and the chip's display, and
// the keeper handles the presses and the panel's display.
void SceneBuilder::BuildSpeedBank(SceneObject& bar, SceneObject& parent, Boosters::Timer& truckTimer) {
    // Low in the bar: the level-up hint's hand points at the button over it from the room left above.
    // Wide enough for its longest time, "23h:59m:59s", with room to either side.
    SceneObject& chip = Rect(bar, "SpeedBank", {150, -6}, {164, 56});
    Button& open = AddButton(chip, "SpeedBankChip");
    AddImage(Rect(chip, "Icon", {-56, 0}, {36, 36}), "SpeedBankIcon");
    Label(chip, "Caption", {18, 13}, {112, 18}, "TURBO BANK", 12, gold).bold = true;
    // The bank runs first, its keeper right after it; the keeper hides the bank while it is empty.
    auto& bank = Rect(chip, "Bank", {0, 0}, {0, 0}).AddComponent<UITimeBehaviorBoost>();
    bank.secondsPerBoost = economy.turbo.secondsPerUse;
    bank.maxSeconds = economy.turbo.ceilingSeconds;
    auto& keeper = chip.AddComponent<UISpeedBoostBank>();
    bank.timeText = &Label(chip, "Time", {18, -3}, {112, 22}, "0h:0m:0s", 14, cream);
    bank.timeText->bold = true;
    SceneObject& chipBar = Rect(chip, "BankBar", {18, -16}, {108, 7});
    AddImage(chipBar, "BarBack");
    bank.barTime = &AddImage(Rect(chipBar, "Fill", {0, 0}, chipBar.size), "ExpFill");
    bank.barTime->fillMethod = ImageFill::Horizontal;
    // Starts empty, in step with the "0h:0m:0s" beside it.
    bank.barTime->SetFillAmount(0);

    SceneObject& root = Panel(parent, "PanelSpeedBank");
    SceneObject& card = Rect(root, "Card", {0, -70}, {400, 380});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 150}, {320, 44}, "TURBO BANK", 32, cream);
    AddImage(Rect(card, "Icon", {0, 88}, {84, 84}), "SpeedBankIcon");
    Label(card, "Description", {0, 6}, {360, 96},
          "Each video banks 4 hours of turbo trucks: they come twice as often and drive twice as fast. "
          "Bank up to 24 hours. The time runs down in real time and is lost when the game closes.",
          16, cream);
    keeper.panelTime = &Label(card, "Time", {0, -70}, {300, 40}, "0h:0m:0s", 30, gold);
    SceneObject& panelBar = Rect(card, "Bar", {0, -100}, {300, 14});
    AddImage(panelBar, "BarBack");
    auto& panelFill = AddImage(Rect(panelBar, "Fill", {0, 0}, panelBar.size), "ExpFill");
    panelFill.fillMethod = ImageFill::Horizontal;
    SceneObject& add = Rect(card, "AddTime", {0, -148}, {230, 62});
    // The bank holds this button, but its press goes to the keeper, as wired below.
    bank.buttonBoost = &AddButton(add, "VideoButton");
    AddImage(Rect(add, "Play", {-82, 0}, {30, 30}), "VideoIcon");
    Label(add, "Caption", {16, 0}, {180, 44}, "+4 HOURS", 26, cream);
    SceneObject& close = Rect(card, "Close", {176, 166}, {52, 52});

    keeper.bank = &bank;
    // This is the truck booster's Timer, not the BoosterTruckSpeed component that the builder
    // keeps under the same name.
    keeper.truckBooster = &truckTimer;
    keeper.panel = &root;
    keeper.panelFill = &panelFill;
    open.onClick.push_back([&keeper] { keeper.OnClick_Open(); });
    bank.buttonBoost->onClick.push_back([&keeper] { keeper.OnClick_AddTime(); });
    AddButton(close, "CloseButton").onClick.push_back([&keeper] { keeper.OnClick_Close(); });
}

// Needs slot 2's booster to exist, so the booster bar must be built before a truck gets its
// streaks. The booster holds a single animator: a second call would replace the first truck's.
void SceneBuilder::AddTruckTurbo(SceneObject& truck) {
    SceneObject& streaks = Rect(truck, "TruckTurbo", {-118, -8}, {84, 64});
    // Both the picture and its animator start disabled, so the truck shows no streaks at first;
    // the clip is already chosen for when the animator is enabled.
    AddImage(streaks, "TruckTurbo").SetEnabled(false);
    auto& wheels = streaks.AddComponent<Animator>();
    wheels.Play("Wheels");
    wheels.SetEnabled(false);
    truckBooster->carWheelsAnim = &wheels;
}
