/*
 * Turns a product's number into a percentage and applies it to a base price. Entries 0 to 34 run
 * from -1 to -35 and entries 35 to 39 from 1 to 5, so product 37 turns a price of 200 into 206.
 */
#include "game/ProductDataProfit.h"

#include <charconv>
#include <stdexcept>
#include <string>

ProductDataProfit::ProductDataProfit() {
    for (int p = 0; p < 35; ++p) {
        productPricePercents[static_cast<std::size_t>(p)] = -(p + 1);
    }
    for (int p = 35; p < 40; ++p) {
        productPricePercents[static_cast<std::size_t>(p)] = p - 34;
    }
}

double ProductDataProfit::GetDataFirstProfit(double basePrice, std::string_view productName) const {
    int product = 0;
    const auto [end, error] = std::from_chars(productName.data(), productName.data() + productName.size(), product);
    // The number must take up the whole name: "7a" and an empty name both throw.
    if (error != std::errc() || end != productName.data() + productName.size() || product < 0) {
        throw std::invalid_argument("A product picture must be named by its number: '" + std::string(productName) + "'");
    }
    if (product > static_cast<int>(productPricePercents.size()) - 1) {
        product = 0;
    }
    return (static_cast<double>(productPricePercents[static_cast<std::size_t>(product)]) * basePrice) / 100 + basePrice;
}
