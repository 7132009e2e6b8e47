#include "browser/BrowserClipboard.h"

#include "browser/PageText.h"

// In web/library.js: keeps the text on the page and hands it to the system's clipboard.
extern "C" void cratewick_copy_text(const char* text);

std::string BrowserClipboard::GetText() const {
    return ReadPageText(PageText::Clipboard);
}

void BrowserClipboard::SetText(const std::string& text) {
    cratewick_copy_text(text.c_str());
}
