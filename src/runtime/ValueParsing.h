#pragma once
// ValueParsing: reading the "v" texts of node records (factors, counts, id lists) without
// throwing; what cannot be read is reported as absent.
#include <optional>
#include <string_view>
#include <vector>

class ValueParsing {
public:
    // A whole-text decimal number (invariant culture), finite; absent otherwise.
    static std::optional<float> ParseFloat(std::string_view text);
    // A whole-text integer; absent otherwise.
    static std::optional<int> ParseInt(std::string_view text);
    // Pieces between commas read as integers; empty text gives no ids and pieces that do not
    // read as integers are left out.
    static std::vector<int> ParseIds(std::string_view text);
};
