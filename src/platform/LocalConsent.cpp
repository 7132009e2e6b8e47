/*
 * Answers whether ads may be requested from a yes or no kept in a small JSON file. An update reads
 * the file, the form asks on the house screen when no answer is held, and the reply is stored in
 * memory and then on disk. Each completion gets nullopt on success.
 */
#include "platform/LocalConsent.h"

#include <nlohmann/json.hpp>

#include <system_error>

#include "platform/DataFiles.h"
#include "platform/Log.h"

LocalConsent::LocalConsent(CallbackQueue& queue, bool regionRequires, std::optional<std::filesystem::path> answerFile,
                           HouseAdScreen& adScreen)
    : ConsentService(queue), required(regionRequires), file(std::move(answerFile)), screen(adScreen) {}

bool LocalConsent::CanRequestAds() const {
    // Where consent is required, an unanswered question counts as a refusal.
    return !required || granted.value_or(false);
}

void LocalConsent::BeginUpdate(const ConsentRequestParameters&, Completion done) {
    ReadAnswer();
    done(std::nullopt);
}

void LocalConsent::ReadAnswer() {
    std::error_code missing;
    // The error_code overload does not throw; a failed check reads as no file, so nothing is moved
    // aside.
    if (!file || !std::filesystem::exists(*file, missing)) {
        return;
    }
    std::string text;
    std::string error;
    if (DataFiles::Read(*file, text, error)) {
        // With exceptions off, broken JSON gives a discarded value, which fails is_object and
        // falls through to the move below.
        const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
        if (answer.is_object() && answer.contains("consent") && answer["consent"].is_string()) {
            const std::string said = answer["consent"].get<std::string>();
            if (said == "granted" || said == "refused") {
                granted = said == "granted";
                return;
            }
        }
    }
    std::string moveError;
    const std::filesystem::path kept = DataFiles::MoveAside(*file, moveError);
    Log::Warning(
        "The consent answer in " + file->string() + " cannot be read; " +
        (kept.empty() ? "it could not be moved aside (" + moveError + ")" : "it was kept as " + kept.string()) +
        " and the question is asked again");
}

void LocalConsent::BeginLoadAndShowForm(Completion done) {
    // This tests whether an answer exists, not what it is, so an earlier refusal is not asked
    // again.
    if (!required || granted) {
        done(std::nullopt);
        return;
    }
    screen.AskConsent([this, done](bool answer) {
        // Set before the write, so the choice holds for this run even when it cannot be kept.
        granted = answer;
        if (const std::optional<std::string> problem = KeepAnswer(answer)) {
            done(FormError{2, "The consent answer could not be kept: " + *problem});
            return;
        }
        done(std::nullopt);
    });
}

std::optional<std::string> LocalConsent::KeepAnswer(bool answer) {
    if (!file) {
        return std::nullopt;
    }
    const nlohmann::json kept = {{"consent", answer ? "granted" : "refused"}};
    std::string error;
    if (!DataFiles::WriteAtomically(*file, kept.dump() + "\n", error)) {
        return error;
    }
    return std::nullopt;
}
