#include "app/GameSession.h"

#include "platform/FrameLoop.h"
#include "scene/GameScene.h"

GameSession::GameSession(PreferenceStore& preferences, const Clock& clock, AudioBackend& audio, Options options)
    : scene(SceneServices{&preferences, &clock, &audio, options.seed}) {
    BuildGameScene(scene);
}

void GameSession::RunFrames(std::int64_t frames, double frameSeconds) {
    FrameLoop().RunHeadless(scene, frames, frameSeconds);
}
