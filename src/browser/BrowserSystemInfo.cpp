/*
 * Builds the record from two page texts and the caller's identifier.
 */
#include "browser/BrowserSystemInfo.h"

#include "browser/PageText.h"

SystemInfo BrowserSystemInfo(const std::string& applicationIdentifier) {
    return {ReadPageText(PageText::OperatingSystem), ReadPageText(PageText::Browser), applicationIdentifier};
}
