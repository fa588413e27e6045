#pragma once
// ProductType: the consumables the store offers, and how each is named in string keys and
// counted in the profile.
#include <string>

enum class ProductType { Skips = 0, Charges = 1, Debuggers = 2 };

class Products {
public:
    // "Skip", "Charge", "Debugger".
    static std::string Name(ProductType product);
    // The player's count (a negative stored count reads as 0), and adding to it.
    static int Count(ProductType product);
    static void Add(ProductType product, int n);
};
