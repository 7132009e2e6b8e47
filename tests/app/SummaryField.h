#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

// The value of one number field of simulate's one-line JSON summary.
inline double Field(const std::string& json, const std::string& name) {
    const std::regex pattern("\"" + name + "\":(-?[0-9.eE+-]+)");
    std::smatch match;
    if (!std::regex_search(json, match, pattern)) {
        ADD_FAILURE() << "no field " << name << " in " << json;
        return 0;
    }
    return std::stod(match[1]);
}
