#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "game/Economy.h"
#include "platform/Assets.h"

class AudioSource;
class Button;
class Image;
class SceneObject;
class Text;

// The player's experience level: trucks add experience, a full bar lights the level-up button,
// and each level-up pays a bonus and opens the level gates of further floors.
class Lvl : public Component {
public:
    static inline Lvl* LV = nullptr;

    int currentLvl = 1;
    int maxLvl = 1000;
    std::vector<double> expUpLvl;
    double currentExp = 0;
    Text* textLvl = nullptr;
    Image* barExp = nullptr;
    Button* lvlUp = nullptr;
    SceneObject* panelBonusLvlUp = nullptr;
    std::vector<double> bonusCoins;
    double nextBonusCoins = 0;  // running values while the tables are built, from the economy's first ones
    double nextExpBase = 0;
    const Sprite* lvlUpSprite = nullptr;

    void IncreaseExpLvl(double amount);
    Task FillBarExp();
    void CheckBarFull();
    void LvlUp();
    // Hides the level locks of the empty floors that the current level opens.
    void UpdateFloorLocks();
    void LoadDataLvl(int level, double exp);
    // Fills the experience and bonus tables by the economy's levels; creation does this with the game's economy.
    void BuildTables(const Economy& economy = Economy::Current());

protected:
    void OnCreate() override;

private:
    void ShowLevelText();
    AudioSource* barFullSound() const;
};
