/*
 * Plays the game from its screen: each decision reads labels and active objects, then answers the
 * topmost thing that needs an answer. The constructor gathers the objects once, and AfterFrame
 * calls Decide at intervals of scene time. Decide handles covers and panels first and ends in
 * Invest, which uses BestCandidate to choose a purchase. Buying a level takes two decisions, one
 * to open the floor's panel and a later one for BuyInPanel to press its button. Presses go through
 * TapIfReachable, and floors off screen are scrolled in by BringIntoView.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/DisplayNumberParser.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/Economy.h"
#include "game/UpdateData.h"

namespace {

// Serves both the names of the upgrade buttons and the title of the floor panel, so both must
// begin with it.
constexpr std::string_view upgradeKeyPrefix = "FLOOR";
constexpr std::string_view levelPrefix = "LEVEL ";
// Purchases in a row within one decision: enough for a panel full of cheap levels, few enough to look again soon.
constexpr int mostPurchasesPerDecision = 100;
// Heights on the canvas, inside the building's view, where a tapped floor button is clear of the scroll arrows.
constexpr float clearHeights[] = {-200, 150, -300, 220, -50};

// Returns the first match in the order CollectDescendants lists them, or nullptr; Below is the
// variant for objects the bot cannot do without.
SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> all;
    root.CollectDescendants(all);
    const auto found = std::find_if(all.begin(), all.end(), [name](const SceneObject* o) { return o->Name() == name; });
    return found == all.end() ? nullptr : *found;
}

SceneObject& Below(const SceneObject& root, std::string_view name) {
    SceneObject* found = FindBelow(root, name);
    if (!found) {
        throw std::runtime_error("the player finds no " + std::string(name) + " in " + root.Name());
    }
    return *found;
}

SceneObject& Named(const Scene& scene, std::string_view name) {
    SceneObject* object = scene.FindObject(name);
    if (!object) {
        throw std::runtime_error("the player finds no " + std::string(name) + " on the screen");
    }
    return *object;
}

template <class T>
T& Part(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    if (!component) {
        throw std::runtime_error("the player cannot read " + object.Name());
    }
    return *component;
}

// False for an object without a Button, so callers may ask about any object.
bool Interactable(const SceneObject& object) {
    const Button* button = object.GetComponent<Button>();
    return button && button->Interactable() && object.ActiveInHierarchy();
}

// An unreadable label counts as no coins. That only lengthens the wait reckoned in BestCandidate,
// since whether a candidate is affordable is read from the buttons and the glow.
double ShownAmount(const Text& label) {
    return DisplayNumberParser::Parse(label.text).value_or(0);
}

// A chooser slot's value: a price ("1.2K") or a bonus ("+15%").
double ShownValue(const Text& label) {
    std::string_view text = label.text;
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    // "+15%" gives 15. Text that cannot be read gives minus infinity, so its slot loses to any
    // slot with a readable value.
    return DisplayNumberParser::Parse(text).value_or(-std::numeric_limits<double>::infinity());
}

}  // namespace

// Objects found through Named, Below or Part are required, and a missing one throws here rather
// than in the middle of a game. Those found through FindObject alone may be null and are tested
// before use. Initialisation follows the order of declaration, so a panel must be declared before
// the buttons searched for inside it.
AutoPlayer::AutoPlayer(Scene& target, bool videos)
    : scene(target),
      pointer(target),
      canvas(&Named(target, "Canvas")),
      building(&Part<ScrollView>(Named(target, "BuildingView"))),
      coinsLabel(&Part<Text>(Below(Named(target, "TopBar"), "Coins"))),
      levelUp(&Below(Named(target, "TopBar"), "LevelUp")),
      welcome(&Named(target, "HintWelcome")),
      welcomeButton(&Below(*welcome, "WelcomeButton")),
      hintUpgradeReady(&Named(target, "HintUpgradeReady")),
      hintBuyButton(&Named(target, "HintBuyButton")),
      chooser(&Named(target, "PanelChooseItem")),
      chooserNext(&Below(*chooser, "Next")),
      chooserDone(&Below(*chooser, "DONE")),
      floorPanel(&Named(target, "PanelUpdateFloor")),
      floorPanelTitle(&Part<Text>(Below(*floorPanel, "Title"))),
      floorPanelTimesOne(&Below(*floorPanel, "1")),
      floorPanelBuy(&Below(*floorPanel, "BuyButton")),
      floorPanelClose(&Below(*floorPanel, "Close")),
      deliveryPanelClose(&Below(Named(target, "PanelUpdateDelivery"), "Close")),
      ratePrompt(target.FindObject("PanelRateMe")),
      rateNever(ratePrompt ? &Below(*ratePrompt, "Never") : nullptr),
      rewardPanel(target.FindObject("PanelReward")),
      rewardCollect(rewardPanel ? &Below(*rewardPanel, "CollectButton") : nullptr),
      takeVideos(videos) {
    for (const char* name : {"PanelBonusLvlUp", "PanelOfflineEarnings"}) {
        SceneObject& panel = Named(target, name);
        bonusPanels.push_back({&panel, &Below(panel, "FreeButton"), &Below(panel, "VideoButton")});
    }
    for (const char* name : {"AdFullScreen", "ConsentForm"}) {
        if (SceneObject* cover = target.FindObject(name)) {
            adCovers.push_back(cover);
        }
    }
    for (const char* name : {"BoosterProductionSpeed", "BoosterProfitValue", "BoosterTruckSpeed"}) {
        if (SceneObject* button = target.FindObject(name)) {
            boosters.push_back({button, &Below(*button, "Ready")});
        }
    }
    for (const char* name : {"Drone", "WingedBox"}) {
        if (SceneObject* carrier = target.FindObject(name)) {
            carriers.push_back(carrier);
        }
    }
    // Slots count up from 0 and the search stops at the first gap: with Slot0, Slot1 and Slot3,
    // only two are used. Pictures and values are filled together, so one index serves both lists.
    for (int slot = 0; SceneObject* cell = FindBelow(*chooser, "Slot" + std::to_string(slot)); ++slot) {
        slotPictures.push_back(&Below(*cell, "Picture"));
        slotValues.push_back(&Part<Text>(Below(*cell, "Value")));
    }
    // The position among the children is the floor's index everywhere below, including in the
    // price tables: index 0 is the floor titled "FLOOR1".
    for (const auto& floor : Named(target, "Floors").Children()) {
        FloorView view;
        view.floor = floor.get();
        for (const auto& child : floor->Children()) {
            if (child->Name().starts_with(upgradeKeyPrefix)) {
                view.upgradeButton = child.get();
            }
        }
        if (!view.upgradeButton) {
            throw std::runtime_error("the player finds no upgrade button on " + floor->Name());
        }
        view.levelLabel = &Part<Text>(Below(*view.upgradeButton, "Level"));
        view.glow = &Below(*view.upgradeButton, "Glow");
        view.cover = &Below(*floor, "LockedCover");
        // These three may be null; BestCandidate tests them before it offers the floor.
        view.buyButton = view.cover->FindChild("BuyButton");
        view.videoButton = view.cover->FindChild("VideoButton");
        view.levelLock = view.cover->FindChild("LevelLock");
        floors.push_back(view);
    }
    // One entry per floor, at the same index as floors; 0 lets the first video be tried at once.
    floorVideoAgainAt.assign(floors.size(), 0);
}

void AutoPlayer::AfterFrame() {
    const double now = scene.Time().time;
    if (now < nextDecision) {
        return;
    }
    nextDecision = now + secondsBetweenDecisions;
    Decide();
}

bool AutoPlayer::AdCoversTheScreen() const {
    return std::any_of(adCovers.begin(), adCovers.end(),
                       [](const SceneObject* cover) { return cover->ActiveInHierarchy(); });
}

// The order of the checks is the order of priority. An open panel ends the decision even when its
// button could not be tapped, so nothing behind it is pressed. Carriers, the level-up and boosters
// end it only when a tap landed; otherwise the later checks still get their turn.
void AutoPlayer::Decide() {
    if (AdCoversTheScreen()) {
        return;
    }
    // The next opening of the panel must press "x1" again. An ad over the screen returns before
    // this line, so the flag is left alone while it shows.
    if (!floorPanel->ActiveInHierarchy()) {
        multiplierChosen = false;
    }
    if (welcome->ActiveInHierarchy()) {
        TapIfReachable(*welcomeButton);
        return;
    }
    if (ratePrompt && ratePrompt->ActiveInHierarchy()) {
        TapIfReachable(*rateNever);
        return;
    }
    // A reward that comes while the chooser is open lies over it.
    if (rewardPanel && rewardPanel->ActiveInHierarchy()) {
        // While the coin flies the button is off: wait for the panel to close.
        if (Interactable(*rewardCollect)) {
            TapIfReachable(*rewardCollect);
        }
        return;
    }
    if (chooser->ActiveInHierarchy()) {
        DesignFloor();
        return;
    }
    // A carrier can be tapped only while it flies, and only where nothing covers it.
    for (SceneObject* carrier : carriers) {
        if (TapIfReachable(*carrier)) {
            return;
        }
    }
    for (const BonusPanel& bonus : bonusPanels) {
        if (bonus.panel->ActiveInHierarchy()) {
            // The doubled amount first; a panel still open after its video button had none ready.
            if (takeVideos && videoPressedOn != bonus.panel && TapIfReachable(*bonus.videoButton)) {
                videoPressedOn = bonus.panel;
                return;
            }
            // The free amount is paid through the reward panel: a scene without one cannot pay it.
            if (rewardPanel) {
                TapIfReachable(*bonus.freeButton);
            }
            return;
        }
    }
    // Reached only with no bonus panel open, so the next one to open gets its video button pressed
    // first again.
    videoPressedOn = nullptr;
    if (floorPanel->ActiveInHierarchy()) {
        BuyInPanel();
        return;
    }
    if (deliveryPanelClose->ActiveInHierarchy()) {
        TapIfReachable(*deliveryPanelClose);
        return;
    }
    if (Interactable(*levelUp) && TapIfReachable(*levelUp)) {
        return;
    }
    // The argument is an index, so 0 opens the first floor's panel.
    if (hintUpgradeReady->ActiveSelf()) {
        OpenUpgradePanel(0);
        return;
    }
    if (takeVideos && UseABooster()) {
        return;
    }
    Invest();
}

bool AutoPlayer::UseABooster() {
    const double now = scene.Time().time;
    for (BoosterView& booster : boosters) {
        // The tap comes last because it is the one test with an effect. The wait starts only after
        // a tap that landed: pressed at 100 s, the booster is left alone until 160 s, while the
        // others can still be used.
        if (booster.ready->ActiveInHierarchy() && now >= booster.againAt && TapIfReachable(*booster.button)) {
            // A press with no video on offer changes nothing: the booster waits for another look.
            booster.againAt = now + boosterVideoRetrySeconds;
            return true;
        }
    }
    return false;
}

void AutoPlayer::DesignFloor() {
    // One tab per decision: the slot with the best value shown, then on to the next tab or DONE.
    std::size_t best = 0;
    // Only a strictly greater value replaces the best, so ties go to the lower slot: 10, 15, 15
    // picks slot 1. If no value can be read, slot 0 stays.
    for (std::size_t slot = 1; slot < slotValues.size(); ++slot) {
        if (ShownValue(*slotValues[slot]) > ShownValue(*slotValues[best])) {
            best = slot;
        }
    }
    if (!slotPictures.empty()) {
        TapIfReachable(*slotPictures[best]);
    }
    // Whether DONE shows is read after the slot has been tapped, so the choice between the two
    // buttons reflects the screen as that tap left it.
    TapIfReachable(chooserDone->ActiveInHierarchy() ? *chooserDone : *chooserNext);
}

void AutoPlayer::BuyInPanel() {
    // The title names the floor from 1: "FLOOR3" is the third floor.
    const std::string_view title = floorPanelTitle->text;
    // Stays 0 when the title has another form or no digits. The index below is then -1, the loop
    // does not run and the panel is closed. "FLOOR3" gives 3, hence index 2.
    int floorNumber = 0;
    if (title.starts_with(upgradeKeyPrefix)) {
        const std::string_view digits = title.substr(upgradeKeyPrefix.size());
        std::from_chars(digits.data(), digits.data() + digits.size(), floorNumber);
    }
    const int floor = floorNumber - 1;
    if (!multiplierChosen) {
        // A tap that does not land leaves the flag false, and the next decision tries again.
        multiplierChosen = TapIfReachable(*floorPanelTimesOne);
    }
    int bought = 0;
    while (bought < mostPurchasesPerDecision && Interactable(*floorPanelBuy) && floor >= 0 &&
           floor < static_cast<int>(floors.size())) {
        // The tutorial's hint asks for this purchase whatever the strategy thinks.
        const bool asked = hintBuyButton->ActiveSelf();
        // Worked out afresh for each purchase: a new level changes both this floor's gain and the
        // income, so another candidate may now pay back sooner, which ends the run.
        const std::optional<Candidate> best = BestCandidate();
        if (!asked && !(best && !best->newFloor && best->floor == floor && best->affordable)) {
            break;
        }
        const int before = LevelOf(floors[static_cast<std::size_t>(floor)]);
        if (!TapIfReachable(*floorPanelBuy)) {
            break;
        }
        // Counts what the label shows, not the taps: going from "LEVEL 3" to "LEVEL 4" adds 1, and
        // an unchanged label adds 0. The tap still counts towards the cap, so the loop ends even
        // if the level never moves.
        upgradesBought += std::max(0, LevelOf(floors[static_cast<std::size_t>(floor)]) - before);
        ++bought;
    }
    // After a purchase the panel stays open and the next decision looks at it again; only a visit
    // that buys nothing closes it.
    if (bought == 0) {
        TapIfReachable(*floorPanelClose);
    }
}

void AutoPlayer::Invest() {
    const std::optional<Candidate> best = BestCandidate();
    if (!best || !best->affordable) {
        return;  // waiting for the coins
    }
    // This only opens the panel. The level itself is bought by BuyInPanel at a later decision,
    // which checks the choice again.
    if (!best->newFloor) {
        OpenUpgradePanel(best->floor);
        return;
    }
    const auto floor = static_cast<std::size_t>(best->floor);
    if (best->byVideo) {
        SceneObject& video = *floors[floor].videoButton;
        if (BringIntoView(video) && TapIfReachable(video)) {
            // Set only when the tap landed: a video tried at 200 s keeps this floor from being
            // offered by video until 260 s. Until then BestCandidate goes by the full price.
            floorVideoAgainAt[floor] = scene.Time().time + 60;
        }
        return;
    }
    SceneObject& buy = *floors[floor].buyButton;
    if (BringIntoView(buy) && TapIfReachable(buy)) {
        ++floorsBought;
    }
}

bool AutoPlayer::OpenUpgradePanel(int floor) {
    // An index outside the list throws here instead of reading past its end.
    SceneObject& button = *floors.at(static_cast<std::size_t>(floor)).upgradeButton;
    return BringIntoView(button) && TapIfReachable(button);
}

// The cover is judged by its own flag, the floor by its whole chain of parents.
bool AutoPlayer::IsOpen(const FloorView& view) const {
    return view.floor->ActiveInHierarchy() && !view.cover->ActiveSelf();
}

int AutoPlayer::LevelOf(const FloorView& view) const {
    std::string_view text = view.levelLabel->text;
    // Labels count from 1 and the tables from 0: "LEVEL 3" gives 2. Text without the prefix or a
    // number leaves 1 here, so the result is 0.
    int shown = 1;
    if (text.starts_with(levelPrefix)) {
        text.remove_prefix(levelPrefix.size());
        std::from_chars(text.data(), text.data() + text.size(), shown);
    }
    return shown - 1;
}

double AutoPlayer::Income() const {
    double income = 0;
    for (const FloorView& view : floors) {
        if (IsOpen(view)) {
            const UpdateData::Update& upgrade = UpdateData::updates.At(view.upgradeButton->Name());
            const int level = LevelOf(view);
            // Price over production interval: a price of 6 every 1.5 s adds 4 coins per second.
            income += upgrade.data[1]->at(static_cast<std::size_t>(level)) /
                      upgrade.data[0]->at(static_cast<std::size_t>(level));
        }
    }
    return income;
}

// Works in two passes. The first lists the next level of each open floor and the floors that can
// be bought, the second gives each a payback time and keeps the shortest. Empty only when there is
// nothing left to list; the result may well be something not yet affordable, which the callers
// must check.
std::optional<AutoPlayer::Candidate> AutoPlayer::BestCandidate() const {
    const UpdateData& tables = *UpdateData::UD;
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const FloorView& view = floors[i];
        if (IsOpen(view)) {
            const UpdateData::Update& upgrade = UpdateData::updates.At(view.upgradeButton->Name());
            const auto level = static_cast<std::size_t>(LevelOf(view));
            // Skipping a finished floor also keeps level + 1 below from going past maxUpdate.
            if (static_cast<int>(level) >= upgrade.maxUpdate) {
                continue;
            }
            const auto& speed = *upgrade.data[0];
            const auto& price = *upgrade.data[1];
            const Image* glow = view.glow->GetComponent<Image>();
            // The gain is the difference between two rates: from 6 coins per 1.5 s to 9 per 1.5 s
            // is 6 - 4 = 2 coins per second. Affordability comes from the glow, so a floor whose
            // glow has no Image is never affordable.
            candidates.push_back({static_cast<int>(i), false, upgrade.allCostUpdates[level],
                                  price[level + 1] / speed[level + 1] - price[level] / speed[level],
                                  glow && glow->Enabled(), 0});
        } else if (view.floor->ActiveInHierarchy() && i > 0 && view.buyButton && view.levelLock &&
                   !view.levelLock->ActiveSelf()) {
            // The cost table has no entry for the first floor, hence i - 1 for the cost but i for
            // the profit; the test for i > 0 above keeps that index valid.
            Candidate floor{static_cast<int>(i), true, tables.costsFloors.at(i - 1),
                            tables.profitsFloors.at(i) / Economy::Current().floors.firstBoxInterval,
                            Interactable(*view.buyButton)};
            // Half the price after a video, when the full price is more than the coins at hand.
            if (takeVideos && !floor.affordable && view.videoButton && Interactable(*view.videoButton) &&
                scene.Time().time >= floorVideoAgainAt[i]) {
                // Marking it affordable removes the wait from its payback, and the lower price
                // shortens the rest, so a video can move a floor ahead of candidates that would
                // otherwise win.
                floor.affordable = true;
                floor.byVideo = true;
                floor.price /= tables.adsFloorDivider;
            }
            candidates.push_back(floor);
        }
    }
    const double coins = ShownAmount(*coinsLabel);
    const double income = Income();
    std::optional<Candidate> best;
    for (Candidate& c : candidates) {
        // With 400 coins and an income of 20, a price of 1000 lacks 600, a wait of 30 s; at a gain
        // of 50 the price adds 20 s, so payback is 50 s. An affordable one at 2000 with the same
        // gain takes 40 s and wins.
        const double missing = c.affordable ? 0 : std::max(0.0, c.price - coins);
        // Without income the missing coins would never come, so the wait is infinite; this also
        // avoids dividing by zero.
        const double waiting = missing == 0 ? 0
                               : income > 0 ? missing / income
                                            : std::numeric_limits<double>::infinity();
        c.payback = waiting + (c.gain > 0 ? c.price / c.gain : std::numeric_limits<double>::infinity());
        // The first candidate is taken whatever its payback, even an infinite one. On a tie the
        // earlier, lower floor stays.
        if (!best || c.payback < best->payback) {
            best = c;
        }
    }
    return best;
}

// The hit must be this very object: anything else found at its centre means that a tap would go
// elsewhere. The canvas test comes first and rules out points off the screen.
bool AutoPlayer::Reachable(const SceneObject& target) const {
    if (!target.ActiveInHierarchy()) {
        return false;
    }
    const Vec3 centre = target.WorldPosition();
    const Vec2 point{centre.x, centre.y};
    return canvas->ContainsWorldPoint(point) && pointer.HitTest(point) == &target;
}

bool AutoPlayer::TapIfReachable(SceneObject& target) {
    if (!Reachable(target)) {
        return false;
    }
    pointer.TapObject(target);
    return true;
}

bool AutoPlayer::BringIntoView(SceneObject& target) {
    if (Reachable(target)) {
        return true;
    }
    // Scrolling cannot help an object that is switched off, nor can a view that is not active.
    if (!target.ActiveInHierarchy() || !building->IsActiveAndEnabled()) {
        return false;
    }
    // Turns world distances into canvas units, the units of clearHeights.
    const float canvasScale = canvas->WorldScale().y;
    for (const float height : clearHeights) {
        // Measured again on each round, because the last scroll moved the target. Shown at 500 and
        // wanted at -200, it scrolls by 700.
        const float shownAt = (target.WorldPosition().y - canvas->WorldPosition().y) / canvasScale;
        // Scrolling towards the top moves the building down by the same distance.
        building->ScrollBy(shownAt - height);
        if (Reachable(target)) {
            return true;
        }
    }
    // The building stays where the last attempt left it; the scroll is not undone.
    return false;
}
