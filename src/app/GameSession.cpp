/*
 * Ties one scene to the services it runs on, fills it with the game's objects, and tidies up when
 * the session ends. The constructor only builds; starting the game and running frames are separate
 * calls on the same scene.
 */
#include "app/GameSession.h"

#include <vector>

#include "engine/AudioSource.h"
#include "engine/FrameLoop.h"
#include "scene/GameScene.h"

// House ads win over a given queue, and the session's own queue is the last resort. The scene
// takes both the queue and the networks from the house-ad service, so the two match. Members are
// built in declaration order, so `callbacks` and `headless` are ready when `scene` reads them.
GameSession::GameSession(PreferenceStore& preferences, const Clock& clock, AudioBackend& audio, Options options)
    : callbacks(options.houseAds    ? &options.houseAds->Callbacks()
                : options.callbacks ? options.callbacks
                                    : &ownCallbacks),
      headless(clock, {"Headless", "Headless", applicationIdentifier}),
      scene(SceneServices{&preferences, &clock, &audio, options.seed, callbacks,
                          options.houseAds ? options.houseAds->Networks() : options.ads, options.settings,
                          headless.Complete(options.device)}) {
    if (options.economy) {
        BuildGameScene(scene, *options.economy);
    } else {
        BuildGameScene(scene);
    }
    if (options.houseAds) {
        using namespace GameLayout;
        // The canvas is looked up in the scene, so this has to follow BuildGameScene.
        SceneObject& canvas = *scene.FindObject("Canvas");
        options.houseAds->ShowOn(scene, canvas,
                                 {{canvasWidth, canvasHeight},
                                  bannerHeight,
                                  {mrecWidth, mrecHeight},
                                  canvas.FindChild("TopBar"),
                                  canvas.FindChild("BannerStrip")});
    }
}

GameSession::~GameSession() {
    callbacks->Clear();  // what the SDKs still had for this game must not reach the next one
    // Nor does its music play on: a game started again in the same window brings its own.
    std::vector<SceneObject*> objects;
    for (const auto& root : scene.RootObjects()) {
        objects.push_back(root.get());
        root->CollectDescendants(objects);
    }
    for (SceneObject* object : objects) {
        for (const auto& component : object->Components()) {
            if (auto* source = component->As<AudioSource>(); source && source->IsPlaying()) {
                source->Stop();
            }
        }
    }
}

void GameSession::RunFrames(std::int64_t frames, double frameSeconds) {
    FrameLoop().RunHeadless(scene, frames, frameSeconds);
}
