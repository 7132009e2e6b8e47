/*
 * Turns amounts into label text, abbreviated with a suffix or written out, both using
 * NiceCurrencyFormat's decimal separator.
 */
#include "format/NumberSystem.h"

#include "format/NiceCurrencyFormat.h"
#include "format/NumberText.h"

std::string NumberSystem::Output(double value) {
    return NiceCurrencyFormat::ConvertToString(value, 2);
}

std::string NumberSystem::Plain(double value) {
    char text[kGeneralNumberTextCapacity];
    return {text, WriteGeneralNumberText(text, value, NiceCurrencyFormat::DecimalSeparator())};
}
