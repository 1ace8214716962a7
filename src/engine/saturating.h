#pragma once

#include <concepts>
#include <limits>

namespace engine {

// A counter that stops at its type's end instead of overflowing (stored values may already sit there).
template <std::integral T>
constexpr T saturating_add(T value, T step) {
  if (step > 0 && value > std::numeric_limits<T>::max() - step) {
    return std::numeric_limits<T>::max();
  }
  if (step < 0 && value < std::numeric_limits<T>::min() - step) {
    return std::numeric_limits<T>::min();
  }
  return static_cast<T>(value + step);
}

// As above, and held at most: a stored value written no higher than its reader accepts.
template <std::integral T>
constexpr T saturating_add(T value, T step, T most) {
  const T sum = saturating_add(value, step);
  return sum > most ? most : sum;
}

}  // namespace engine
