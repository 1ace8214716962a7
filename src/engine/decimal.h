#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's Amount: a base-10 number with a 96-bit magnitude, a sign and a scale of 0..28 decimal places.
// Arithmetic, rounding, text and conversions reproduce the .NET decimal type exactly, because the game's
// balance was tuned against it: + - * are exact until a result needs more than 96 bits or 28 decimals,
// then it is rounded half to even; division keeps as many digits as fit.
// The plain operators never fail: an overflow saturates at +-max_value() and a division by zero gives 0,
// both with a warning in the log. The checked_ forms report those cases as nullopt instead.
class decimal {
 public:
  decimal() = default;
  // Implicit, like the integer promotions the game's formulas rely on.
  decimal(std::int32_t value);  // NOLINT(google-explicit-constructor)
  decimal(std::int64_t value);  // NOLINT(google-explicit-constructor)

  static decimal max_value();
  static decimal min_value();

  // Invariant text: white space around, a leading sign, digits with optional "," group separators and an
  // optional "." fraction; no exponent. Fraction digits beyond 28 are rounded half to even.
  // Nullopt when the text does not parse or the value does not fit.
  static std::optional<decimal> parse(std::string_view text);
  // A single keeps 7 significant digits, a double 15, rounded half to even, trailing zeros dropped.
  // Nullopt for NaN, infinity or a magnitude of 2^96 and more.
  static std::optional<decimal> from_float(float value);
  static std::optional<decimal> from_double(double value);

  // Canonical invariant text: "-" when negative, "." and as many fraction digits as the scale ("1.50").
  // A zero never shows a sign.
  std::string to_string() const;
  // Whole number with "," group separators, an exact half rounded away from zero ("12,346").
  std::string to_n0() const;
  float to_float() const;
  double to_double() const;
  // Cut toward zero; nullopt when out of range.
  std::optional<std::int32_t> to_int32() const;
  std::optional<std::int64_t> to_int64() const;

  // Nullopt on overflow or division by zero.
  static std::optional<decimal> checked_add(const decimal& a, const decimal& b);
  static std::optional<decimal> checked_sub(const decimal& a, const decimal& b);
  static std::optional<decimal> checked_mul(const decimal& a, const decimal& b);
  static std::optional<decimal> checked_div(const decimal& a, const decimal& b);
  // The remainder of the division cut toward zero; it takes the sign of a.
  static std::optional<decimal> checked_rem(const decimal& a, const decimal& b);

  // To `digits` decimals (0..28), an exact half to the even neighbour. Never adds decimals.
  decimal round(int digits = 0) const;
  decimal round_away_from_zero() const;
  decimal floor() const;
  decimal ceiling() const;
  decimal truncate() const;

  bool is_zero() const { return low_ == 0 && high_ == 0; }
  // True for values below zero (a zero that carries a sign is not negative).
  bool is_negative() const { return negative_ && !is_zero(); }
  int scale() const { return scale_; }

  decimal operator-() const;
  decimal& operator+=(const decimal& other);
  decimal& operator-=(const decimal& other);
  decimal& operator*=(const decimal& other);
  decimal& operator/=(const decimal& other);
  decimal& operator%=(const decimal& other);

  friend decimal operator+(const decimal& a, const decimal& b);
  friend decimal operator-(const decimal& a, const decimal& b);
  friend decimal operator*(const decimal& a, const decimal& b);
  friend decimal operator/(const decimal& a, const decimal& b);
  friend decimal operator%(const decimal& a, const decimal& b);

  // Value comparison: 1.50 == 1.5.
  friend bool operator==(const decimal& a, const decimal& b);
  friend std::weak_ordering operator<=>(const decimal& a, const decimal& b);

 private:
  // The 128-bit arithmetic behind the public operations (defined in decimal.cpp).
  struct ops;

  std::uint64_t low_ = 0;   // magnitude bits 0..63
  std::uint32_t high_ = 0;  // magnitude bits 64..95
  std::uint8_t scale_ = 0;
  // Kept on zeros too: the conversion to double gives -0.0 for them, as the reference type does.
  bool negative_ = false;
};

}  // namespace engine
