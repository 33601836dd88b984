// Fixed-bound arrays indexed like the game's tables: bounds inclusive at both
// ends, never growing. An index outside the bounds throws instead of touching
// neighbouring memory, so a wrong index shows up as an error in tests.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, int Lo, int Hi>
class VArray {
    static_assert(Lo <= Hi);

public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;

    T& operator()(int i) { return items_[slot(i)]; }
    const T& operator()(int i) const { return items_[slot(i)]; }
    void fill(const T& value) { items_.fill(value); }
    bool operator==(const VArray&) const = default;

private:
    static std::size_t slot(int i)
    {
        if (i < Lo || i > Hi)
            throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) +
                                    ".." + std::to_string(Hi));
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> items_{};
};

template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class VArray2 {
public:
    T& operator()(int i, int j) { return rows_(i)(j); }
    const T& operator()(int i, int j) const { return rows_(i)(j); }
    void fill(const T& value)
    {
        for (int i = Lo1; i <= Hi1; ++i)
            rows_(i).fill(value);
    }
    bool operator==(const VArray2&) const = default;

private:
    VArray<VArray<T, Lo2, Hi2>, Lo1, Hi1> rows_{};
};
