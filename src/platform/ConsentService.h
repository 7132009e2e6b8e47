#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/CallbackQueue.h"

// What the consent request says about the player.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// Why the consent information or the form failed.
struct FormError {
    int code = 0;
    std::string message;

    const std::string& Text() const { return message; }
};

// The consent SDK: asks, where the player's region requires it, whether ads may be personalised, and
// keeps the answer. Its completions run at the frame after the work finished, never inside the call.
class ConsentService {
public:
    using Completion = std::function<void(std::optional<FormError>)>;

    explicit ConsentService(CallbackQueue& queue) : callbacks(&queue) {}
    virtual ~ConsentService() = default;
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;

    void Update(const ConsentRequestParameters& parameters, Completion done) {
        BeginUpdate(parameters, Queued(std::move(done)));
    }
    // Shows the form when the region requires consent and no answer is kept; completes when it is
    // answered, or at once when no form was needed.
    void LoadAndShowConsentFormIfRequired(Completion done) { BeginLoadAndShowForm(Queued(std::move(done))); }
    virtual bool CanRequestAds() const = 0;

protected:
    virtual void BeginUpdate(const ConsentRequestParameters& parameters, Completion done) = 0;
    virtual void BeginLoadAndShowForm(Completion done) = 0;

private:
    Completion Queued(Completion done) {
        CallbackQueue* queue = callbacks;
        return [queue, done](std::optional<FormError> error) { queue->Post([done, error] { done(error); }); };
    }

    CallbackQueue* callbacks;
};
