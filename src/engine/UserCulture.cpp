#include "engine/UserCulture.h"

#include <locale>
#include <stdexcept>

char UserCulture::DecimalSeparator() {
    char separator = '.';
    try {
        // The locale "" is the one the environment names.
        separator = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
    // Labels are drawn from plain characters; a separator of several bytes (Arabic's) is not one.
    const bool plain = separator > ' ' && separator <= '~' && !std::isalnum(separator, std::locale::classic());
    return plain ? separator : '.';
}
