#include "browser/PageText.h"

// In web/library.js: writes the text (cut at size - 1 bytes, always ended) and returns its whole length.
extern "C" int cratewick_page_text(int which, char* buffer, int size);

std::string ReadPageText(PageText which) {
    std::string text(256, '\0');
    int length = cratewick_page_text(static_cast<int>(which), text.data(), static_cast<int>(text.size()));
    if (length >= static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length) + 1);
        length = cratewick_page_text(static_cast<int>(which), text.data(), static_cast<int>(text.size()));
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}
