#include "app/GameSession.h"

#include "platform/FrameLoop.h"
#include "scene/GameScene.h"

GameSession::GameSession(PreferenceStore& preferences, const Clock& clock, AudioBackend& audio, Options options)
    : callbacks(options.callbacks ? options.callbacks : &ownCallbacks),
      scene(SceneServices{&preferences, &clock, &audio, options.seed, callbacks, options.ads, options.settings}) {
    BuildGameScene(scene);
}

GameSession::~GameSession() {
    callbacks->Clear();  // what the SDKs still had for this game must not reach the next one
}

void GameSession::RunFrames(std::int64_t frames, double frameSeconds) {
    FrameLoop().RunHeadless(scene, frames, frameSeconds);
}
