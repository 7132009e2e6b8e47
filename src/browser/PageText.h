#pragma once

#include <string>

// Texts only the page knows, read from web/library.js.
enum class PageText {
    Clipboard = 0,        // the last text copied or pasted on the page
    OperatingSystem = 1,  // as the browser names its platform
    Browser = 2,          // the browser's name and version
};

std::string ReadPageText(PageText which);
