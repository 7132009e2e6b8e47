#pragma once

#include <string>

// Why an ad could not be loaded or shown, as an ad SDK reports it.
struct AdError {
    int code = 0;
    std::string message;

    // The error's text in a log line.
    const std::string& Text() const { return message; }
};

// What a rewarded ad grants when watched to the end.
struct AdReward {
    std::string type;
    double amount = 0;
};
