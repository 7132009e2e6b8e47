#include "app/GameSession.h"

#include "platform/FrameLoop.h"
#include "scene/GameScene.h"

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
        options.houseAds->ShowOn(scene, *scene.FindObject("Canvas"),
                                 {{canvasWidth, canvasHeight}, bannerHeight, {mrecWidth, mrecHeight}});
    }
}

GameSession::~GameSession() {
    callbacks->Clear();  // what the SDKs still had for this game must not reach the next one
}

void GameSession::RunFrames(std::int64_t frames, double frameSeconds) {
    FrameLoop().RunHeadless(scene, frames, frameSeconds);
}
