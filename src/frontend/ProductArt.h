#pragma once

class Painter;

// The products' pictures, by product number: forty things a factory can box, from an apple to a
// backpack, each drawn to be told apart at a glance. Tall products keep their shape.
class ProductArt {
public:
    // False for a number that names no product.
    static bool Draw(Painter& painter, int product);
    static int Count();
};
