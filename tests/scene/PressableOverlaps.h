#pragma once

#include <string>
#include <vector>

#include "platform/Vector.h"

class Scene;
class SceneObject;

// Where two things a player can press lie over each other on the screen, so that a press aimed at
// one may land on the other. Pressable is whatever the pointer would deliver a press to (a button,
// interactable or not, a tap area, an upgrade opener), not a cover that only stops presses. Only
// what can be reached counts: the part of an object inside its clips and on the screen, and not
// under a cover drawn over it.
struct PressableOverlap {
    std::string upper;  // the one drawn over the other, by its path from the top of the scene
    std::string lower;
    WorldRect where;
};

// Every overlap of two active pressable objects in the scene as it stands; the screen is the first
// top-level object with a size. A hidden object given as shown counts as shown, with what it holds as
// it was built (none of its hooks run): a way to look at a panel that only a game's moment opens.
std::vector<PressableOverlap> PressableOverlaps(const Scene& scene, const SceneObject* takenAsShown = nullptr);
struct PressableArea {
    std::string path;
    WorldRect bounds;  // the part of it on the screen and inside its clips
};
// The pressable objects that a press somewhere in the area could reach: what something drawn over
// the area would hide from the player.
std::vector<PressableArea> PressablesUnder(const Scene& scene, const WorldRect& area);
// "Canvas/TopBar/LevelUp".
std::string PathOf(const SceneObject& object);

// The picture a text is written on: its own object's, else its parent's; nullptr when neither has one.
const SceneObject* PictureUnder(const SceneObject& text);

// A text a player sees out of its place.
struct MisplacedText {
    std::string path;
    std::string text;
    std::string fault;
};
// Every text shown (active, not empty, not transparent) whose rectangle leaves the picture it is
// written on (the nearest object above it with a picture), or, set against one side, starts less than
// a margin from that side of the picture: it would touch the picture's rim. Centred texts are narrower
// than their rectangles and may take a picture's whole width. With cutsCount, a text that a clip cuts
// counts too: whole or not at all is how a screen at rest shows its texts.
std::vector<MisplacedText> MisplacedTexts(const Scene& scene, bool cutsCount);
// The texts a player reads that something drawn over the area would hide: shown, not under a cover,
// and not part of what is drawn over it.
std::vector<std::string> TextsUnder(const Scene& scene, const WorldRect& area, const SceneObject& drawnOver);
