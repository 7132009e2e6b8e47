#pragma once

#include <span>
#include <string_view>

class Painter;

// A picture's name and the function that draws it.
struct ArtRecipe {
    std::string_view name;
    void (*draw)(Painter&);
};

// Draws the recipe of that name; false when there is none.
inline bool DrawRecipe(Painter& painter, std::string_view name, std::span<const ArtRecipe> recipes) {
    for (const ArtRecipe& recipe : recipes) {
        if (recipe.name == name) {
            recipe.draw(painter);
            return true;
        }
    }
    return false;
}
