/*
 * Checks that UserCulture reads the decimal separator from the locale variables of the
 * environment, in their order of precedence. Each case starts with the variables unset, sets its
 * own and compares the answer; a guard object then restores the previous environment. The expected
 * answers differ between cases in one process, so the separator cannot be looked up once and kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/CommaLocale.h"
#include "engine/UserCulture.h"

namespace {

// Sets the locale variables of the environment for one case and puts the previous ones back.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* variable : variables) {
            const char* value = std::getenv(variable);
            // Copied before unsetenv(), which may invalidate the pointer. An empty optional means
            // the variable was not set, which differs from set but empty.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(variables); ++i) {
            saved[i] ? setenv(variables[i], saved[i]->c_str(), 1) : unsetenv(variables[i]);
        }
    }
    // Restoring covers the names in variables only; setting another one here would leak into later
    // tests.
    static void Set(const char* variable, const char* value) { setenv(variable, value, 1); }

private:
    static constexpr const char* variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved;
};

TEST(UserCulture, TheDecimalSeparatorComesFromTheUsersLocale) {
    const CommaLocale comma;
    if (!comma.Failure().empty()) {
        GTEST_SKIP() << "no locale with a decimal comma: " << comma.Failure();
    }
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        char separator;
    };
    const Case cases[] = {
        {CommaLocale::name, nullptr, nullptr, ','},
        {nullptr, CommaLocale::name, "C", ','},  // the numbers' own variable
        {nullptr, nullptr, CommaLocale::name, ','},
        {"C", CommaLocale::name, CommaLocale::name, '.'},  // LC_ALL comes first
        {nullptr, nullptr, nullptr, '.'},
        {"xx_XX.UTF-8", nullptr, nullptr, '.'},  // a locale that is not installed
    };
    for (const Case& c : cases) {
        // Made inside the loop, so its destructor restores the environment before the next case.
        const LocaleEnvironment environment;
        for (const auto& [variable, value] :
             {std::pair{"LC_ALL", c.lcAll}, std::pair{"LC_NUMERIC", c.lcNumeric}, std::pair{"LANG", c.lang}}) {
            // Null leaves the variable unset.
            if (value) {
                LocaleEnvironment::Set(variable, value);
            }
        }
        // Null pointers must not be streamed, so the message shows them as empty text.
        EXPECT_EQ(UserCulture::DecimalSeparator(), c.separator)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "") << " LC_NUMERIC=" << (c.lcNumeric ? c.lcNumeric : "")
            << " LANG=" << (c.lang ? c.lang : "");
    }
}

}  // namespace
