#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CallbackQueue.h"

// An event of an SDK, with the subscribers the game registered. Raising it never calls them at once:
// Post queues the call to the next frame, when each subscriber of that moment gets a copy of the
// arguments. An event whose owner (an ad object, say) is gone by then reaches nobody.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    explicit SdkEvent(CallbackQueue& queue)
        : callbacks(&queue), subscribers(std::make_shared<std::vector<Handler>>()) {}
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    void Subscribe(Handler handler) { subscribers->push_back(std::move(handler)); }
    // Forgets every subscriber, also for raises already queued.
    void Clear() { subscribers->clear(); }
    std::size_t SubscriberCount() const { return subscribers->size(); }

    void Post(Args... args) {
        std::weak_ptr<std::vector<Handler>> listeners = subscribers;
        callbacks->Post([listeners, ... values = std::move(args)] {
            const std::shared_ptr<std::vector<Handler>> alive = listeners.lock();
            if (!alive) {
                return;
            }
            const std::vector<Handler> now = *alive;  // a handler may subscribe more
            for (const Handler& handler : now) {
                handler(values...);
            }
        });
    }

private:
    CallbackQueue* callbacks;
    std::shared_ptr<std::vector<Handler>> subscribers;
};
