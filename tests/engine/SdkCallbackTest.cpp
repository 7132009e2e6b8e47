/*
 * Checks that events raised by an SDK object wait in a CallbackQueue until the scene delivers them
 * in a frame, or the queue is told to deliver. Subscribers therefore never run inside the call
 * that raised the event. What is waiting is dropped if its event is destroyed or cleared first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "platform/CallbackQueue.h"
#include "platform/SdkEvent.h"

namespace {

struct AdObject {
    explicit AdObject(CallbackQueue& queue) : closed(queue) {}
    SdkEvent<std::string> closed;
};

TEST(SdkCallbackTest, AnEventReachesItsSubscribersAtTheNextFrameNeverInsideTheCallThatRaisedIt) {
    CallbackQueue queue;
    // The scene only gets a pointer, so the queue is declared first and outlives it.
    Scene scene{SceneServices{.callbacks = &queue}};
    scene.Start();
    AdObject ad(queue);
    std::vector<std::string> heard;
    ad.closed.Subscribe([&](const std::string& unit) {
        heard.push_back(unit + " at frame " + std::to_string(scene.Time().frameCount));
        ad.closed.Post("again");  // what a handler raises waits for the frame after
    });
    ad.closed.Post("first");
    EXPECT_TRUE(heard.empty());
    scene.AdvanceFrame(1.0 / 60);
    scene.AdvanceFrame(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"first at frame 1", "again at frame 2"}));
}

TEST(SdkCallbackTest, AnEventWhoseOwnerIsGoneOrClearedReachesNobody) {
    CallbackQueue queue;
    int heard = 0;
    auto ad = std::make_unique<AdObject>(queue);
    ad->closed.Subscribe([&](const std::string&) { ++heard; });
    ad->closed.Post("unit");
    // The event is destroyed while its post still waits, so delivery must not reach into it.
    ad.reset();
    AdObject cleared(queue);
    cleared.closed.Subscribe([&](const std::string&) { ++heard; });
    cleared.closed.Post("unit");
    cleared.closed.Clear();
    queue.Deliver();
    EXPECT_EQ(heard, 0);
    // Posts without a listener are used up, not kept for later.
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
