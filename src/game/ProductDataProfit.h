#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"

// Adjusts a floor's product price to the product placed on it.
class ProductDataProfit : public Component {
public:
    static inline ProductDataProfit* PDP = nullptr;

    ProductDataProfit();

    // Percent added to the base price, by product number: most products lower it, the last five raise it.
    std::array<int, 40> productPricePercents{};

    // The base price adjusted for the product named by its number; numbers past the table use entry 0.
    double GetDataFirstProfit(double basePrice, std::string_view productName) const;
};
