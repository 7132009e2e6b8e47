#pragma once

#include <sys/types.h>

#include <string>

// An X server of its own for a test, on a display number the server chooses: the X tests run
// without a desktop, side by side. Empty when Xvfb is not installed or does not start.
class XvfbDisplay {
public:
    XvfbDisplay(int width, int height);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Running() const { return !name.empty(); }
    // ":12", for DISPLAY.
    const std::string& Name() const { return name; }
    // Why there is none.
    const std::string& Error() const { return error; }

private:
    pid_t server = -1;
    std::string name;
    std::string error;
};
