#pragma once

#include <array>

#include "engine/Component.h"

// The test panel's coin buttons: each pays one of nine amounts into the wallet.
class UIGetCoins : public Component {
public:
    static constexpr std::array<double, 9> testCoins{5e4, 5e7, 5e10, 5e13, 5e16, 5e20, 5e23, 5e26, 5e29};

    // Pays entry i of testCoins.
    void GetCoins(int i);
};
