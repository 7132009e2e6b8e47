/*
 * Pays a test amount; an index outside 0 to 8 throws.
 */
#include "ui/UIGetCoins.h"

#include "game/Income.h"

void UIGetCoins::GetCoins(int i) {
    Income::I->ChangeCoins(testCoins.at(static_cast<std::size_t>(i)));
}
