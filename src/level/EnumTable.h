#pragma once
// EnumTable: the name <-> value <-> file-code table of one level enumeration.
// Each enumeration header defines one constexpr table; lookups are linear, exact and
// case-sensitive, and unknown names, codes or values never throw.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;  // the enumerator's name, as the level format spells it ("ManualCondition")
    std::string_view code;  // the short code of the level text ("mc"); empty when it has none
};

template <typename E, std::size_t N>
class EnumTable {
public:
    constexpr explicit EnumTable(std::array<EnumEntry<E>, N> entries) : entries_(entries) {}

    constexpr const std::array<EnumEntry<E>, N>& Entries() const { return entries_; }

    // Name of a value; empty for a value outside the enumeration.
    constexpr std::string_view Name(E value) const {
        for (const auto& e : entries_)
            if (e.value == value) return e.name;
        return {};
    }
    // File code of a value; empty for a value without code or outside the enumeration.
    constexpr std::string_view Code(E value) const {
        for (const auto& e : entries_)
            if (e.value == value) return e.code;
        return {};
    }
    constexpr std::optional<E> FromName(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return e.value;
        return std::nullopt;
    }
    // The value whose code equals `code` exactly; none for an unknown code. An empty code
    // matches the entry whose code is empty, if any.
    constexpr std::optional<E> FromCode(std::string_view code) const {
        for (const auto& e : entries_)
            if (e.code == code) return e.value;
        return std::nullopt;
    }
    constexpr bool IsDefined(E value) const {
        for (const auto& e : entries_)
            if (e.value == value) return true;
        return false;
    }

private:
    std::array<EnumEntry<E>, N> entries_;
};
