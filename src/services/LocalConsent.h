#pragma once

#include <filesystem>
#include <optional>

#include "platform/ConsentService.h"
#include "services/HouseAdScreen.h"
#include "store/JsonFile.h"

// The consent SDK of the local house-ad service. Whether the player's region requires consent is a setting;
// where it does, the form asks once and the answer is kept in a file of the data folder (in memory when
// there is none). A file that cannot be read is moved aside and the form asks again; a folder in its place
// is left where it is.
class LocalConsent : public ConsentService {
public:
    static constexpr const char* fileName = "consent.json";

    LocalConsent(CallbackQueue& queue, bool required, std::optional<std::filesystem::path> file, HouseAdScreen& screen);

    bool CanRequestAds() const override;
    // The answer a consent file holds: granted or refused; nothing, with why, when it holds neither.
    static std::optional<bool> AnswerIn(const JsonFile::Json& document, std::string& problem);

protected:
    void BeginUpdate(const ConsentRequestParameters& parameters, Completion done) override;
    void BeginLoadAndShowForm(Completion done) override;

private:
    void ReadAnswer();
    // Keeps the answer; the reason it could not, or nothing.
    std::optional<std::string> KeepAnswer(bool granted);

    bool required;
    std::optional<std::filesystem::path> file;
    HouseAdScreen& screen;
    std::optional<bool> granted;
};
