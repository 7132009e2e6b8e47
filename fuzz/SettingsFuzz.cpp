// Reads arbitrary text as the settings file and as the consent answer, as the game reads them when it
// starts. Nothing may throw or crash, and every setting read lies in its range.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "services/LocalConsent.h"
#include "store/JsonFile.h"
#include "store/SettingsFile.h"

namespace {

// A broken promise of the readers is a crash for the fuzzer to report.
void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

struct RangeCheck {
    template <class Field>
    void operator()(const std::string&, Field&) {}
    void operator()(const std::string&, double& field, double lowest, double highest) {
        Require(field >= lowest && field <= highest);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs a warning; the fuzzer needs only errors.
    Log::SetStderrLevel(LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameSettings settings;
    SettingsFile::FromJsonText(text, settings, "settings.json");
    settings.VisitFields(RangeCheck());
    const std::string& code = settings.testPanelCode;
    Require(code.size() == 6 && code.find_first_not_of("123") == std::string::npos);

    std::string problem;
    if (const std::optional<JsonFile::Json> document = JsonFile::Parse(text, problem)) {
        if (!LocalConsent::AnswerIn(*document, problem)) {
            Require(!problem.empty());
        }
    } else {
        Require(!problem.empty());
    }
    return 0;
}
