#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/TemporaryDirectory.h"

// A locale with a decimal comma (German), compiled from the system's locale sources into a folder of its
// own and found through LOCPATH, so the tests need no locale installed on the machine. The sources come
// with Debian's locales package (scripts/packages.sh installs it).
class CommaLocale {
public:
    static constexpr const char* name = "de_DE.UTF-8";

    CommaLocale() {
        const std::filesystem::path target = folder.Path() / name;
        const std::string command = "localedef -i de_DE -f UTF-8 " + target.string() + " >/dev/null 2>&1";
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) {
            failure = "the locale sources are missing (/usr/share/i18n/locales; Debian's locales package)";
        } else if (std::system(command.c_str()) != 0 || !std::filesystem::exists(target / "LC_NUMERIC")) {
            failure = "localedef could not compile " + std::string(name);
        } else {
            setenv("LOCPATH", folder.Path().c_str(), 1);
        }
    }
    ~CommaLocale() { unsetenv("LOCPATH"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Empty when the locale can be used; else why not.
    const std::string& Failure() const { return failure; }

private:
    TemporaryDirectory folder;
    std::string failure;
};
