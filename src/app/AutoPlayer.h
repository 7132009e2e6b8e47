#pragma once

#include <optional>
#include <vector>

#include "engine/PointerInput.h"

class Button;
class Scene;
class SceneObject;
class ScrollView;
class Text;

// A player bot. Every half second of game time it looks at the screen and presses what a player
// would press, through the pointer events the window delivers: it taps the centre of an object only
// when that object is on the canvas and nothing covers it, and drags the building (a scroll) to
// bring a floor on screen first. It reads what the screen shows (labels, which buttons are
// interactable or lit, which panels and hints are open) and the published price tables, and
// changes nothing in the game by any other way.
//
// What it does, first match wins: closes the welcome; answers the rating prompt with NEVER; collects
// a reward (its panel lies over the chooser); designs a floor while the chooser is open
// (the product with the best price shown, the worker with the best bonus shown, a wall, DONE);
// taps a bonus carrier flying in sight; takes the free amount of a bonus panel; buys in the upgrade
// panel it opened, or closes it; takes a level-up; opens floor 1's panel when the tutorial says an
// upgrade is ready; otherwise invests. While an ad or the consent form covers the screen it does
// nothing (whoever watches the ads deals with them).
//
// With videos taken, it presses a bonus panel's video button first (the doubled amount; the free one
// if the panel is still open at its next look, no video having been ready), and buys a floor by video
// at half its price when the full price is more than the coins it has; a floor whose video paid
// nothing is tried by video again only a minute later. It also uses every booster the bar shows READY,
// just before investing; a booster whose press brought no video is pressed again a minute later at the
// earliest. It never banks turbo time: faster trucks add no coins.
//
// How it invests: every candidate is an open floor's next level or the next floor (once its level
// gate is open). Its gain is the coins per second it adds: for a level, price / production interval
// at the next level minus the same at the current one; for a floor, its base product price / 1.5 s.
// Its time to pay back is the wait for the missing coins at the building's income (the sum of the
// open floors' price / interval) plus price / gain. The bot picks the candidate that pays back
// soonest, buys it once the screen shows it affordable and otherwise waits for it, buying nothing
// else meanwhile. Levels are bought one at a time ("x1"), as many in a row as stay the best choice
// and affordable. The trucks' upgrade is never a candidate: the truck takes the whole store at
// every visit, so its speed adds no coins per second.
class AutoPlayer {
public:
    static constexpr double secondsBetweenDecisions = 0.5;
    static constexpr double boosterVideoRetrySeconds = 60;

    // The scene must be started; the bot lives no longer than it.
    explicit AutoPlayer(Scene& scene, bool takeVideos = false);

    // Call after every frame; the bot decides when its half second has passed.
    void AfterFrame();

    int UpgradesBought() const { return upgradesBought; }
    int FloorsBought() const { return floorsBought; }

private:
    // A floor as the player sees it.
    struct FloorView {
        SceneObject* floor = nullptr;
        SceneObject* upgradeButton = nullptr;  // its name is the upgrade's key once the floor runs
        Text* levelLabel = nullptr;            // "LEVEL 3"
        SceneObject* glow = nullptr;           // lit while the next level is affordable
        SceneObject* cover = nullptr;
        SceneObject* buyButton = nullptr;    // the cover's coin button
        SceneObject* videoButton = nullptr;  // the cover's video button
        SceneObject* levelLock = nullptr;    // shown while the level gate is closed
    };
    struct BoosterView {
        SceneObject* button = nullptr;
        SceneObject* ready = nullptr;  // the READY marker
        double againAt = 0;            // game seconds
    };
    struct BonusPanel {
        SceneObject* panel = nullptr;
        SceneObject* freeButton = nullptr;
        SceneObject* videoButton = nullptr;
    };
    struct Candidate {
        int floor = 0;
        bool newFloor = false;
        double price = 0;
        double gain = 0;  // coins per second
        bool affordable = false;
        bool byVideo = false;  // a floor bought at half its price after a video
        double payback = 0;    // seconds
    };

    void Decide();
    bool AdCoversTheScreen() const;
    // Presses a ready booster, if one is in reach; true when it did.
    bool UseABooster();
    void DesignFloor();
    void BuyInPanel();
    void Invest();
    bool OpenUpgradePanel(int floor);

    bool IsOpen(const FloorView& view) const;
    int LevelOf(const FloorView& view) const;
    double Income() const;
    std::optional<Candidate> BestCandidate() const;

    // Taps the object's centre when nothing covers it there; false when it is out of reach.
    bool TapIfReachable(SceneObject& target);
    bool Reachable(const SceneObject& target) const;
    // Scrolls the building, as a drag does, until the object is reachable; false when it cannot be.
    bool BringIntoView(SceneObject& target);

    Scene& scene;
    PointerInput pointer;
    SceneObject* canvas;
    ScrollView* building;
    Text* coinsLabel;
    SceneObject* levelUp;
    SceneObject* welcome;
    SceneObject* welcomeButton;
    SceneObject* hintUpgradeReady;
    SceneObject* hintBuyButton;
    SceneObject* chooser;
    std::vector<SceneObject*> slotPictures;
    std::vector<Text*> slotValues;
    SceneObject* chooserNext;
    SceneObject* chooserDone;
    SceneObject* floorPanel;
    Text* floorPanelTitle;
    SceneObject* floorPanelTimesOne;
    SceneObject* floorPanelBuy;
    SceneObject* floorPanelClose;
    SceneObject* deliveryPanelClose;
    std::vector<BonusPanel> bonusPanels;
    SceneObject* ratePrompt;  // nullptr in a scene without one
    SceneObject* rateNever;
    SceneObject* rewardPanel;  // nullptr in a scene without one
    SceneObject* rewardCollect;
    std::vector<SceneObject*> carriers;  // the drone and the winged box, where the scene has them
    std::vector<BoosterView> boosters;   // the booster bar's three, where the scene has them
    std::vector<SceneObject*> adCovers;  // the full-screen ad and the consent form, where the scene has them
    std::vector<FloorView> floors;

    bool takeVideos;
    const SceneObject* videoPressedOn = nullptr;  // the bonus panel whose video button was pressed
    std::vector<double> floorVideoAgainAt;        // game seconds, per floor
    double nextDecision = 0;
    bool multiplierChosen = false;  // "x1" was pressed since the floor panel opened
    int upgradesBought = 0;
    int floorsBought = 0;
};
