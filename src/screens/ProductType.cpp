/*
 * Maps each product to its string-key name and its profile counter, with reads and additions both
 * going through Count.
 */
#include "screens/ProductType.h"

#include <algorithm>

#include "profile/Profile.h"

std::string Products::Name(ProductType product) {
    switch (product) {
        case ProductType::Skips: return "Skip";
        case ProductType::Charges: return "Charge";
        case ProductType::Debuggers: return "Debugger";
    }
    // Reached only by a value outside the enum.
    return "Skip";
}

int Products::Count(ProductType product) {
    switch (product) {
        case ProductType::Skips: return std::max(0, Profile::skipsCount());
        case ProductType::Charges: return std::max(0, Profile::chargesCount());
        case ProductType::Debuggers: return std::max(0, Profile::debuggersCount());
    }
    return 0;
}

void Products::Add(ProductType product, int n) {
    // Count lifts a negative stored value to 0 first, so adding 2 to a stored -3 stores 2.
    const int now = Count(product) + n;
    switch (product) {
        case ProductType::Skips: Profile::SetSkipsCount(now); break;
        case ProductType::Charges: Profile::SetChargesCount(now); break;
        case ProductType::Debuggers: Profile::SetDebuggersCount(now); break;
    }
}
