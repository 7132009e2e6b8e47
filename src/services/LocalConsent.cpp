/*
 * Decides whether ads may be requested from one optional answer that is empty, granted or refused.
 * The update step fills it from the file, the form step asks the player only where consent is
 * required and the answer is still empty, and both report through the completion they are given. A
 * file without a usable answer leaves it as it was, which is what brings the question back.
 */
#include "services/LocalConsent.h"

#include <system_error>

#include "engine/Log.h"
#include "store/DataFiles.h"

LocalConsent::LocalConsent(CallbackQueue& queue, bool regionRequires, std::optional<std::filesystem::path> answerFile,
                           HouseAdScreen& adScreen)
    : ConsentService(queue), required(regionRequires), file(std::move(answerFile)), screen(adScreen) {}

// No answer counts as a refusal: with consent required, ads wait until granted holds true.
bool LocalConsent::CanRequestAds() const {
    return !required || granted.value_or(false);
}

// The update finishes without an error even when the file is unusable; ReadAnswer logs that case
// instead.
void LocalConsent::BeginUpdate(const ConsentRequestParameters&, Completion done) {
    ReadAnswer();
    done(std::nullopt);
}

std::optional<bool> LocalConsent::AnswerIn(const JsonFile::Json& document, std::string& problem) {
    if (!document.is_object()) {
        problem = "it holds no JSON object";
        return std::nullopt;
    }
    const auto said = document.find("consent");
    if (said == document.end()) {
        problem = "/consent is missing";
        return std::nullopt;
    }
    if (said->is_string() && (*said == "granted" || *said == "refused")) {
        return *said == "granted";
    }
    problem = "/consent must be \"granted\" or \"refused\"";
    return std::nullopt;
}

void LocalConsent::ReadAnswer() {
    std::error_code missing;
    if (!file || !std::filesystem::exists(*file, missing)) {
        return;
    }
    std::string problem;
    if (const std::optional<JsonFile::Json> document = JsonFile::Read(*file, problem)) {
        if (const std::optional<bool> answer = AnswerIn(*document, problem)) {
            granted = *answer;
            return;
        }
    }
    const std::string unreadable = "The consent answer in " + file->string() + " cannot be read (" + problem + "); ";
    // A folder is not the game's to move: it stays, and the answer is kept in memory only.
    if (std::filesystem::is_directory(*file, missing)) {
        Log::Warning(unreadable + "it is left as it is and the question is asked again");
        return;
    }
    std::string moveError;
    const std::filesystem::path kept = DataFiles::MoveAside(*file, moveError);
    Log::Warning(unreadable +
                 (kept.empty() ? "it could not be moved aside (" + moveError + ")" : "it was kept as " + kept.string()) +
                 " and the question is asked again");
}

void LocalConsent::BeginLoadAndShowForm(Completion done) {
    // A known refusal also ends here, as the test is whether granted holds a value, not whether
    // that value is true.
    if (!required || granted) {
        done(std::nullopt);
        return;
    }
    screen.AskConsent([this, done](bool answer) {
        // The answer is set in memory before it is written, so it holds for this run even when
        // keeping it fails and done gets an error.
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
    const JsonFile::Json kept = {{"consent", answer ? "granted" : "refused"}};
    std::string error;
    if (!DataFiles::WriteAtomically(*file, kept.dump() + "\n", error)) {
        return error;
    }
    return std::nullopt;
}
