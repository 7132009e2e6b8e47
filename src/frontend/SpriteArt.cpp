/*
 * Routes a picture's name to the art class that draws it, and tells how certain pictures split
 * into a still body and moving parts. A name that is a whole number goes to the products; any
 * other is offered to the art classes one by one until one returns true. SpriteCache calls Draw
 * from several threads at once, so Draw keeps no state of its own.
 */
#include "frontend/SpriteArt.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "frontend/AdArt.h"
#include "frontend/BarArt.h"
#include "frontend/BoosterArt.h"
#include "frontend/BuildingArt.h"
#include "frontend/InterfaceArt.h"
#include "frontend/PeopleArt.h"
#include "frontend/ProductArt.h"
#include "frontend/SettingsArt.h"

namespace {

struct NamedRig {
    std::string_view name;
    SpriteRig rig;
};

// Where the moving parts sit, as fractions of the pictures drawn in BuildingArt and PeopleArt.
const std::array<NamedRig, 6>& Rigs() {
    // Built on the first call and kept until the program ends, so the pointers RigOf gives out
    // stay valid. On a truck drawn 360 by 220, the first wheel's centre lies at 92, 164 and the
    // wheel is 60 by 60.
    static const std::array<NamedRig, 6> rigs{{
        {"Truck",
         {"Truck#Body",
          {{"Truck#Wheel", 46.0f / 180, 82.0f / 110, 30.0f / 180, 30.0f / 110, PartMotion::Roll},
           {"Truck#Wheel", 146.0f / 180, 82.0f / 110, 30.0f / 180, 30.0f / 110, PartMotion::Roll}}}},
        {"Manager",
         {"Manager#Body",
          {{"Manager#Arm", 34.8f / 44, 45.4f / 84, 10.0f / 44, 27.0f / 84, PartMotion::Swing, -2.4f, 0.5f, 0.08f}}}},
        {"Packer",
         {"Packer#Frame", {{"Packer#Head", 38.0f / 76, 28.0f / 70, 42.0f / 76, 20.0f / 70, PartMotion::Slide, 0.27f}}}},
        {"Conveyor",
         {"Conveyor", {{"Conveyor#Belt", 0.5f, 0.36f, 0.96f, 0.45f, PartMotion::Scroll, SpriteArt::beltStripePeriod}}}},
        // The drone's two rotors turn a little out of step; the box's wings flap from their roots.
        {"Drone",
         {"Drone#Body",
          {{"Drone#Rotor", 18.0f / 96, 11.0f / 80, 34.0f / 96, 6.0f / 80, PartMotion::Spin, 0},
           {"Drone#Rotor", 78.0f / 96, 11.0f / 80, 34.0f / 96, 6.0f / 80, PartMotion::Spin, 1.3f}}}},
        {"BoxWings",
         {"BoxWings#Body",
          {{"BoxWings#WingLeft", 19.0f / 112, 30.0f / 72, 38.0f / 112, 34.0f / 72, PartMotion::Swing, 0.45f, 0.97f,
            0.82f},
           {"BoxWings#WingRight", 93.0f / 112, 30.0f / 72, 38.0f / 112, 34.0f / 72, PartMotion::Swing, -0.45f, 0.03f,
            0.82f}}}},
    }};
    return rigs;
}

}  // namespace

bool SpriteArt::Draw(Painter& painter, std::string_view name) {
    int product = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), product);
    // The number must take up the whole name: "12" is product 12, while "12a" leaves end before
    // the a and goes on as a plain name, as does a number too big for an int.
    if (error == std::errc() && end == name.data() + name.size() && !name.empty()) {
        return ProductArt::Draw(painter, product);
    }
    return BuildingArt::Draw(painter, name) || BarArt::Draw(painter, name) || PeopleArt::Draw(painter, name) ||
           InterfaceArt::Draw(painter, name) || BoosterArt::Draw(painter, name) || AdArt::Draw(painter, name) ||
           SettingsArt::Draw(painter, name);
}

const SpriteRig* SpriteArt::RigOf(std::string_view name) {
    const auto& rigs = Rigs();
    const auto found = std::find_if(rigs.begin(), rigs.end(), [name](const NamedRig& rig) { return rig.name == name; });
    return found == rigs.end() ? nullptr : &found->rig;
}

float SpriteArt::RepeatHeightInWidths(std::string_view name) {
    return name == "LiftShaft" ? 4.0f : 0.0f;
}
