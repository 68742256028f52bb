#pragma once
#include <cstdint>
#include <initializer_list>

// A set of the members of a small enumeration (at most 32), kept as bits.
template <class Enum>
class SmallSet {
public:
    constexpr SmallSet() = default;
    constexpr SmallSet(std::initializer_list<Enum> members)
    {
        for (Enum member : members) Include(member);
    }

    constexpr bool Contains(Enum member) const { return (bits_ & Bit(member)) != 0; }
    constexpr void Include(Enum member) { bits_ |= Bit(member); }
    constexpr bool operator==(const SmallSet&) const = default;

private:
    static constexpr std::uint32_t Bit(Enum member) { return std::uint32_t{1} << static_cast<unsigned>(member); }

    std::uint32_t bits_ = 0;
};
