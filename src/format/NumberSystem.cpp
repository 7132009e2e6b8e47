#include "format/NumberSystem.h"

#include "format/NiceCurrencyFormat.h"

std::string NumberSystem::Output(double value) {
    return NiceCurrencyFormat::ConvertToString(value, 2);
}
