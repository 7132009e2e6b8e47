#include "floor/BoxWings.h"
#include "floor/DroneBox.h"
#include "floor/MoveBoxWings.h"
#include "floor/MoveDroneBox.h"
#include "scene/SceneBuilder.h"
#include "ui/CanvasFit.h"

using namespace GameLayout;

void SceneBuilder::BuildCarriers(SceneObject& parent) {
    // The carriers fly about the middle of the building view, between the bars at the top and the
    // banner at the bottom: their flight area, taken from the canvas, then stays clear of both but
    // for a few units at its very top and bottom. On a taller canvas the space they fly over grows
    // with the view (the part of the canvas the notch leaves clear, AnchorToTheStrips).
    const float viewCentreY = (buildingViewTop + buildingViewBottom) / 2;
    SceneObject& layer = Rect(parent, "Carriers", {0, viewCentreY}, {0, 0});
    Pin(layer, Anchor::MiddleOf(*parent.FindChild("BuildingView")));
    const SceneObject& space = Rect(layer, "FlightSpace", {0, -viewCentreY}, {canvasWidth, canvasHeight});
    // A carrier's picture and button stay off until its flight begins: it is seen and tapped only flying.
    const auto carrier = [&](SceneObject& spawner, std::string name, const std::string& sprite,
                             Vec2 size) -> std::pair<SceneObject&, Button&> {
        SceneObject& object = Rect(spawner, std::move(name), {0, 0}, size);
        object.SetActive(false);
        // One look whether pressed or not: the tap answers with the reward panel.
        Image& picture = AddImage(object, sprite);
        picture.SetEnabled(false);
        auto& button = object.AddComponent<Button>();
        button.SetEnabled(false);
        object.AddComponent<Animator>();
        return {object, button};
    };

    SceneObject& droneSpawner = Rect(layer, "DroneBox", {0, 0}, {0, 0});
    auto& drone = droneSpawner.AddComponent<DroneBox>();
    drone.flightSpace = &space;
    drone.interval = static_cast<float>(economy.carriers.droneAfterSeconds);
    auto [droneObject, droneButton] = carrier(droneSpawner, "Drone", "Drone", {126, 105});
    droneObject.AddComponent<MoveDroneBox>();
    droneButton.onClick.push_back([&drone] { drone.PressedBox(); });
    drone.objectDroneBox = &droneObject;

    SceneObject& wingsSpawner = Rect(layer, "BoxWings", {0, 0}, {0, 0});
    auto& wings = wingsSpawner.AddComponent<BoxWings>();
    wings.flightSpace = &space;
    wings.interval = static_cast<float>(economy.carriers.wingedBoxEverySeconds);
    auto [wingsObject, wingsButton] = carrier(wingsSpawner, "WingedBox", "BoxWings", {146, 94});
    wingsObject.AddComponent<MoveBoxWings>();
    wingsButton.onClick.push_back([&wings] { wings.PressedBox(); });
    wings.objectBoxWings = &wingsObject;
    canvasFit->carriers = {&drone, &wings};
}
