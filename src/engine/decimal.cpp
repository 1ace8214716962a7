#include "engine/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/logger.h"

namespace engine {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr int max_scale = 28;
constexpr u128 limit96 = static_cast<u128>(1) << 96;  // every magnitude stays below this
constexpr u128 max96 = limit96 - 1;

constexpr std::array<u128, 39> make_powers_of_ten() {
  std::array<u128, 39> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 10;
  }
  return powers;
}
constexpr std::array<u128, 39> ten_to = make_powers_of_ten();

// Largest magnitudes that can still be multiplied by 10^n without leaving 96 bits.
constexpr std::array<u128, 10> make_scale_limits() {
  std::array<u128, 10> limits{};
  for (std::size_t i = 0; i < limits.size(); ++i) {
    limits[i] = max96 / ten_to[i];
  }
  return limits;
}
constexpr std::array<u128, 10> scale_limit = make_scale_limits();

// The doubles nearest to 10^n, as the reference conversions divide and multiply by them.
constexpr std::array<double, 29> double_ten_to = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                                  1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

int bit_length(u128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) {
    return 128 - std::countl_zero(high);
  }
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// Whether x * 10^shift fits 128 bits (a conservative test: the product is below 2^128).
bool scaled_fits_128(u128 x, int shift) {
  return bit_length(x) + bit_length(ten_to[shift]) <= 128;
}

// Unsigned 256-bit integer, low limb first: room for exact sums and products before they are rounded.
struct wide {
  std::array<std::uint64_t, 4> limb{};

  static wide of(u128 v) {
    wide w;
    w.limb[0] = static_cast<std::uint64_t>(v);
    w.limb[1] = static_cast<std::uint64_t>(v >> 64);
    return w;
  }

  bool fits96() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
  u128 low128() const { return static_cast<u128>(limb[1]) << 64 | limb[0]; }

  int bit_length() const {
    for (int i = 3; i >= 0; --i) {
      if (limb[i] != 0) {
        return i * 64 + 64 - std::countl_zero(limb[i]);
      }
    }
    return 0;
  }

  void multiply(std::uint64_t factor) {
    u128 carry = 0;
    for (auto& l : limb) {
      const u128 t = static_cast<u128>(l) * factor + carry;
      l = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
  }

  void multiply_by_ten_to(int n) {
    while (n > 0) {
      const int step = std::min(n, 19);
      multiply(static_cast<std::uint64_t>(ten_to[step]));
      n -= step;
    }
  }

  void add(const wide& other) {
    u128 carry = 0;
    for (std::size_t i = 0; i < limb.size(); ++i) {
      const u128 t = static_cast<u128>(limb[i]) + other.limb[i] + carry;
      limb[i] = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
  }

  // Requires *this >= other.
  void subtract(const wide& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limb.size(); ++i) {
      const std::uint64_t a = limb[i];
      const std::uint64_t b = other.limb[i];
      limb[i] = a - b - borrow;
      borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
    }
  }

  // Divides in place and returns the remainder.
  std::uint64_t divide(std::uint64_t divisor) {
    u128 rest = 0;
    for (int i = 3; i >= 0; --i) {
      const u128 current = rest << 64 | limb[i];
      limb[i] = static_cast<std::uint64_t>(current / divisor);
      rest = current % divisor;
    }
    return static_cast<std::uint64_t>(rest);
  }
};

wide multiply_wide(u128 a, u128 b) {
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const u128 p00 = static_cast<u128>(a0) * b0;
  const u128 p01 = static_cast<u128>(a0) * b1;
  const u128 p10 = static_cast<u128>(a1) * b0;
  const u128 p11 = static_cast<u128>(a1) * b1;
  wide w;
  w.limb[0] = static_cast<std::uint64_t>(p00);
  const u128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  w.limb[1] = static_cast<std::uint64_t>(middle);
  const u128 upper = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
  w.limb[2] = static_cast<std::uint64_t>(upper);
  w.limb[3] = static_cast<std::uint64_t>((upper >> 64) + (p11 >> 64));
  return w;
}

struct fitted {
  u128 magnitude;
  int scale;
};

// Drops the fewest trailing digits of an exact result that make it fit 96 bits and a scale of at most 28,
// rounding half to even. Nullopt when it would need a negative scale (an overflow).
std::optional<fitted> fit(wide w, int scale) {
  int drop = std::max(0, scale - max_scale);
  const int bits = w.bit_length();
  if (bits > 96) {
    // A lower bound on the digits to drop: 77/256 is just under log10(2).
    drop = std::max(drop, ((bits - 97) * 77 >> 8) + 1);
  }
  if (drop == 0) {
    return fitted{w.low128(), scale};
  }
  if (drop > scale) {
    return std::nullopt;
  }
  // The remainder of the last division decides the rounding; earlier ones only break a tie.
  std::uint64_t rest = 0;
  std::uint64_t divisor = 1;
  bool sticky = false;
  auto divide = [&](int digits) {
    while (digits > 0) {
      const int step = std::min(digits, 19);
      sticky = sticky || rest != 0;
      divisor = static_cast<std::uint64_t>(ten_to[step]);
      rest = w.divide(divisor);
      digits -= step;
    }
  };
  divide(drop);
  while (!w.fits96()) {
    if (drop == scale) {
      return std::nullopt;
    }
    ++drop;
    divide(1);
  }
  u128 q = w.low128();
  const std::uint64_t half = divisor / 2;
  if (rest > half || (rest == half && (sticky || (q & 1) != 0))) {
    if (++q == limit96) {
      if (drop == scale) {
        return std::nullopt;
      }
      // Just below 2^96 before rounding, so one digit fewer rounds to 2^96 / 10 upwards.
      ++drop;
      q = limit96 / 10 + 1;
    }
  }
  return fitted{q, scale - drop};
}

std::optional<fitted> fit(u128 v, int scale) {
  if (v < limit96 && scale <= max_scale) {
    return fitted{v, scale};
  }
  return fit(wide::of(v), scale);
}

// Compares x / 10^sx with y / 10^sy.
int compare_magnitudes(u128 x, int sx, u128 y, int sy) {
  if (sx == sy) {
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const bool swapped = sx > sy;
  if (swapped) {
    std::swap(x, y);
    std::swap(sx, sy);
  }
  const int shift = sy - sx;
  int c = 1;  // x * 10^shift beyond 128 bits is far above y
  if (scaled_fits_128(x, shift)) {
    const u128 scaled = x * ten_to[shift];
    c = scaled < y ? -1 : (scaled > y ? 1 : 0);
  }
  return swapped ? -c : c;
}

// One step of the reference type's long division for remainders: divides the 128-bit window w[0..3] by
// the normalized 96-bit divisor d[0..2], leaving the remainder in w[0..2]. Like the reference, it trusts
// that w[3] < d[2]; where a previous remainder breaks that, its quotient estimate wraps and the remainder
// comes out wrong in exactly the reference's way.
void reference_divide_window(std::uint32_t* w, const std::uint32_t* d) {
  const std::uint64_t dividend = w[2] | static_cast<std::uint64_t>(w[3]) << 32;
  const std::uint32_t den = d[2];
  if (dividend < den) {
    return;
  }
  const auto quo = static_cast<std::uint32_t>(dividend / den);
  auto remainder = static_cast<std::uint32_t>(static_cast<std::uint32_t>(dividend) - quo * den);
  std::uint64_t prod1 = static_cast<std::uint64_t>(quo) * d[0];
  std::uint64_t prod2 = static_cast<std::uint64_t>(quo) * d[1];
  prod2 += prod1 >> 32;
  prod1 = static_cast<std::uint32_t>(prod1) | (prod2 << 32);
  prod2 >>= 32;
  std::uint64_t num = w[0] | static_cast<std::uint64_t>(w[1]) << 32;
  num -= prod1;
  remainder -= static_cast<std::uint32_t>(prod2);
  bool positive = false;
  if (num > ~prod1) {
    --remainder;
    positive = remainder < static_cast<std::uint32_t>(~prod2);
  } else {
    positive = remainder <= static_cast<std::uint32_t>(~prod2);
  }
  if (!positive) {
    // Add the divisor back until the 96-bit value carries out; at most twice, as the divisor is >= 2^95.
    const std::uint64_t den_low = d[0] | static_cast<std::uint64_t>(d[1]) << 32;
    for (;;) {
      num += den_low;
      remainder += den;
      if (num < den_low) {
        if (remainder++ < den) {
          break;
        }
      }
      if (remainder < den) {
        break;
      }
    }
  }
  w[0] = static_cast<std::uint32_t>(num);
  w[1] = static_cast<std::uint32_t>(num >> 32);
  w[2] = remainder;
}

// (dividend * 10^-scale) mod divisor the way the reference computes it for a divisor of more than 64 bits:
// the shifted dividend is scaled up in 32-bit words, then divided window by window.
u128 reference_remainder(u128 dividend, u128 divisor, int scale) {
  const int shift = std::countl_zero(static_cast<std::uint32_t>(divisor >> 64));
  std::array<std::uint32_t, 8> limb{};
  const u128 shifted = dividend << shift;
  for (int i = 0; i < 4; ++i) {
    limb[i] = static_cast<std::uint32_t>(shifted >> (32 * i));
  }
  int high = 3;
  while (scale < 0) {
    const auto power = static_cast<std::uint32_t>(ten_to[std::min(9, -scale)]);
    std::uint64_t t = static_cast<std::uint64_t>(limb[0]) * power;
    limb[0] = static_cast<std::uint32_t>(t);
    for (int i = 1; i <= high; ++i) {
      t >>= 32;
      t += static_cast<std::uint64_t>(limb[i]) * power;
      limb[i] = static_cast<std::uint32_t>(t);
    }
    // The top word keeps its high bit clear.
    if (t > 0x7FFFFFFF) {
      limb[++high] = static_cast<std::uint32_t>(t >> 32);
    }
    scale += 9;
  }
  const u128 normalized = divisor << shift;
  const std::array<std::uint32_t, 3> d = {static_cast<std::uint32_t>(normalized),
                                          static_cast<std::uint32_t>(normalized >> 32),
                                          static_cast<std::uint32_t>(normalized >> 64)};
  for (int i = high - 3; i >= 0; --i) {
    reference_divide_window(&limb[i], d.data());
  }
  const u128 rest = limb[0] | static_cast<u128>(limb[1]) << 32 | static_cast<u128>(limb[2]) << 64;
  return rest >> shift;
}

std::string digits_of(u128 v) {
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* p = end;
  constexpr std::uint64_t chunk = 10'000'000'000'000'000'000ULL;
  while (v >= chunk) {
    std::uint64_t part = static_cast<std::uint64_t>(v % chunk);
    v /= chunk;
    for (int i = 0; i < 19; ++i) {
      *--p = static_cast<char>('0' + part % 10);
      part /= 10;
    }
  }
  auto rest = static_cast<std::uint64_t>(v);
  do {
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  return std::string(p, end);
}

bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Half to even, for the non-negative values the float conversions produce.
std::uint64_t round_half_even(double value) {
  auto whole = static_cast<std::uint64_t>(value);
  const double fraction = value - static_cast<double>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) {
    ++whole;
  }
  return whole;
}

}  // namespace

struct decimal::ops {
  enum class rounding { half_even, half_away, toward_zero, down, up };

  static u128 magnitude(const decimal& d) { return static_cast<u128>(d.high_) << 64 | d.low_; }

  static decimal make(u128 magnitude, int scale, bool negative) {
    decimal d;
    d.low_ = static_cast<std::uint64_t>(magnitude);
    d.high_ = static_cast<std::uint32_t>(magnitude >> 64);
    d.scale_ = static_cast<std::uint8_t>(scale);
    d.negative_ = negative;
    return d;
  }

  static std::optional<decimal> make(const std::optional<fitted>& f, bool negative) {
    if (!f) {
      return std::nullopt;
    }
    return make(f->magnitude, f->scale, negative);
  }

  static std::optional<decimal> add(const decimal& a, const decimal& b, bool subtract) {
    const bool b_negative = b.negative_ != subtract;
    const u128 ma = magnitude(a);
    const u128 mb = magnitude(b);
    if (a.scale_ == b.scale_) {
      if (a.negative_ == b_negative) {
        return make(fit(ma + mb, a.scale_), a.negative_);
      }
      if (ma >= mb) {
        return make(ma - mb, a.scale_, a.negative_);
      }
      return make(mb - ma, a.scale_, b_negative);
    }
    // The operand with fewer decimals is brought to the other's scale; the sum starts from its sign.
    const bool a_first = a.scale_ < b.scale_;
    const u128 x = a_first ? ma : mb;
    const bool x_negative = a_first ? a.negative_ : b_negative;
    const u128 y = a_first ? mb : ma;
    const bool y_negative = a_first ? b_negative : a.negative_;
    const int scale = std::max(a.scale_, b.scale_);
    const int shift = scale - std::min(a.scale_, b.scale_);
    if (bit_length(x) + bit_length(ten_to[shift]) <= 127) {
      const u128 scaled = x * ten_to[shift];
      if (x_negative == y_negative) {
        return make(fit(scaled + y, scale), x_negative);
      }
      if (scaled >= y) {
        return make(fit(scaled - y, scale), x_negative);
      }
      return make(y - scaled, scale, y_negative);
    }
    // Here the scaled operand is at least 2^126, far above the other one.
    wide scaled = wide::of(x);
    scaled.multiply_by_ten_to(shift);
    if (x_negative == y_negative) {
      scaled.add(wide::of(y));
    } else {
      scaled.subtract(wide::of(y));
    }
    return make(fit(scaled, scale), x_negative);
  }

  static std::optional<decimal> multiply(const decimal& a, const decimal& b) {
    const u128 ma = magnitude(a);
    const u128 mb = magnitude(b);
    int scale = a.scale_ + b.scale_;
    const bool negative = a.negative_ != b.negative_;
    constexpr u128 limit32 = static_cast<u128>(1) << 32;
    if (ma < limit32 && mb < limit32) {
      // Two 32-bit magnitudes keep their scale even for a zero product, as the reference does.
      auto product = static_cast<std::uint64_t>(ma * mb);
      if (scale > max_scale) {
        if (scale > max_scale + 19) {
          return decimal{};  // below half a unit of the 28th decimal
        }
        const auto power = static_cast<std::uint64_t>(ten_to[scale - max_scale]);
        const std::uint64_t q = product / power;
        const std::uint64_t rest = product % power;
        const std::uint64_t half = power / 2;
        product = (rest > half || (rest == half && (q & 1) != 0)) ? q + 1 : q;
        scale = max_scale;
      }
      return make(product, scale, negative);
    }
    if (ma == 0 || mb == 0) {
      return decimal{};
    }
    constexpr u128 limit64 = static_cast<u128>(1) << 64;
    if (ma < limit64 && mb < limit64) {
      return make(fit(ma * mb, scale), negative);
    }
    return make(fit(multiply_wide(ma, mb), scale), negative);
  }

  // Long division: as many quotient digits as fit 96 bits and 28 decimals, then rounded half to even.
  // An exact quotient keeps the natural scale (a - b scale); an inexact one loses its trailing zeros.
  static std::optional<decimal> divide(const decimal& a, const decimal& b) {
    const u128 divisor = magnitude(b);
    const bool negative = a.negative_ != b.negative_;
    int scale = a.scale_ - b.scale_;
    u128 q = magnitude(a) / divisor;
    u128 rest = magnitude(a) % divisor;
    bool inexact = false;
    for (;;) {
      if (rest == 0) {
        if (scale >= 0) {
          break;
        }
        const int n = std::min(9, -scale);
        if (q > scale_limit[n]) {
          return std::nullopt;
        }
        q *= ten_to[n];
        scale += n;
        continue;
      }
      inexact = true;
      int n = 0;
      if (scale < max_scale) {
        const int most = std::min(9, max_scale - scale);
        while (n < most && q <= scale_limit[n + 1]) {
          ++n;
        }
        // A full nine digits may leave the scale negative for the next round; fewer may not.
        if (n < 9 && n + scale < 0) {
          return std::nullopt;
        }
      }
      if (n == 0) {
        const u128 twice = rest << 1;
        if (twice > divisor || (twice == divisor && (q & 1) != 0)) {
          if (++q == limit96) {
            if (scale == 0) {
              return std::nullopt;
            }
            --scale;
            q = limit96 / 10 + 1;
          }
        }
        break;
      }
      scale += n;
      const u128 power = ten_to[n];
      const u128 shifted = rest * power;
      q = q * power + shifted / divisor;
      rest = shifted % divisor;
      if (q >= limit96) {
        // One digit too many: drop it, the remainder breaking a tie.
        if (scale == 0) {
          return std::nullopt;
        }
        --scale;
        const auto digit = static_cast<int>(q % 10);
        q /= 10;
        if (digit > 5 || (digit == 5 && (rest != 0 || (q & 1) != 0))) {
          ++q;
        }
        break;
      }
    }
    if (inexact) {
      for (const int step : {8, 4, 2, 1}) {
        const u128 low_bits = (static_cast<u128>(1) << step) - 1;
        while (scale >= step && (q & low_bits) == 0 && q % ten_to[step] == 0) {
          q /= ten_to[step];
          scale -= step;
          if (step != 8) {
            break;
          }
        }
      }
    }
    return make(q, scale, negative);
  }

  // a - b * trunc(a / b), at the larger scale and with the sign of a; a dividend of zero or of a smaller
  // magnitude than the divisor comes back unchanged. Exact, except where the reference's long division
  // for wide divisors goes wrong, which is reproduced.
  static decimal remainder(const decimal& a, const decimal& b) {
    const u128 ma = magnitude(a);
    const u128 mb = magnitude(b);
    if (ma == 0) {
      return a;
    }
    const int c = compare_magnitudes(ma, a.scale_, mb, b.scale_);
    if (c < 0) {
      return a;
    }
    if (c == 0) {
      return make(0, std::max(a.scale_, b.scale_), a.negative_);
    }
    if (a.scale_ >= b.scale_) {
      // The divisor at the dividend's scale is at most the dividend, so it fits.
      const u128 scaled = mb * ten_to[a.scale_ - b.scale_];
      return make(ma % scaled, a.scale_, a.negative_);
    }
    // The dividend must reach the divisor's scale: first as far as 96 bits allow, nine digits at a time.
    int scale = a.scale_ - b.scale_;
    u128 q = ma;
    while (scale < 0) {
      const int most = std::min(9, -scale);
      int n = 0;
      while (n < most && q <= scale_limit[n + 1]) {
        ++n;
      }
      if (n == 0) {
        break;
      }
      q *= ten_to[n];
      scale += n;
      if (n != 9) {
        break;
      }
    }
    u128 rest = 0;
    if (scale < 0 && (mb >> 64) != 0) {
      rest = reference_remainder(q, mb, scale);
    } else {
      // Exact: reduce, scale up, reduce again; each product stays within 128 bits.
      rest = q % mb;
      while (scale < 0) {
        const int step = std::min(-scale, 9);
        rest = rest * ten_to[step] % mb;
        scale += step;
      }
    }
    return make(rest, b.scale_, a.negative_);
  }

  static std::weak_ordering compare(const decimal& a, const decimal& b) {
    const int sign_a = a.is_zero() ? 0 : (a.negative_ ? -1 : 1);
    const int sign_b = b.is_zero() ? 0 : (b.negative_ ? -1 : 1);
    if (sign_a != sign_b) {
      return sign_a <=> sign_b;
    }
    if (sign_a == 0) {
      return std::weak_ordering::equivalent;
    }
    int c = compare_magnitudes(magnitude(a), a.scale_, magnitude(b), b.scale_);
    if (sign_a < 0) {
      c = -c;
    }
    return c <=> 0;
  }

  static decimal round_to(const decimal& d, int digits, rounding mode) {
    if (digits >= d.scale_) {
      return d;
    }
    const u128 power = ten_to[d.scale_ - digits];
    const u128 m = magnitude(d);
    u128 q = m / power;
    const u128 rest = m % power;
    const u128 half = power / 2;
    bool up = false;
    switch (mode) {
      case rounding::half_even:
        up = rest > half || (rest == half && (q & 1) != 0);
        break;
      case rounding::half_away:
        up = rest >= half;
        break;
      case rounding::toward_zero:
        break;
      case rounding::down:
        up = rest != 0 && d.negative_;
        break;
      case rounding::up:
        up = rest != 0 && !d.negative_;
        break;
    }
    if (up) {
      ++q;
    }
    return make(q, digits, d.negative_);
  }

  static decimal saturated(bool negative) { return negative ? min_value() : max_value(); }

  static void warn(std::string_view what, const decimal& a, std::string_view op, const decimal& b,
                   std::string_view outcome) {
    std::string text = "Decimal ";
    text.append(what).append(": ").append(a.to_string()).append(" ").append(op).append(" ");
    text.append(b.to_string()).append(", ").append(outcome);
    // A saturated amount stays saturated and warns again on every later sum: once a minute is enough.
    logger::warning_at_most_every(std::string("Decimal ").append(what), 60, text);
  }

  static decimal saturate_on_overflow(const std::optional<decimal>& result, const decimal& a,
                                      std::string_view op, const decimal& b, bool negative) {
    if (result) {
      return *result;
    }
    warn("overflow", a, op, b, "saturated");
    return saturated(negative);
  }
};

decimal::decimal(std::int32_t value) : decimal(static_cast<std::int64_t>(value)) {}

decimal::decimal(std::int64_t value)
    : low_(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
      negative_(value < 0) {}

decimal decimal::max_value() {
  return ops::make(max96, 0, false);
}

decimal decimal::min_value() {
  return ops::make(max96, 0, true);
}

std::optional<decimal> decimal::parse(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && is_white(text[i])) {
    ++i;
  }
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Significant digits from the first non-zero one; 30 are kept, and whether anything non-zero followed.
  constexpr int kept_digits = 30;
  char digits[kept_digits];
  int count = 0;
  bool nonzero_tail = false;
  int exponent = 0;  // the value is 0.d1d2d3... * 10^exponent
  bool any_digit = false;
  bool nonzero = false;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (c != '0' || nonzero) {
        if (count < kept_digits) {
          digits[count++] = c;
        } else if (c != '0') {
          nonzero_tail = true;
        }
        if (!point) {
          ++exponent;
        }
        nonzero = true;
      } else if (point) {
        --exponent;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == ',' && any_digit && !point) {
      // group separators may stand anywhere among the whole digits
    } else {
      break;
    }
  }
  if (!any_digit) {
    return std::nullopt;
  }
  while (i < n && is_white(text[i])) {
    ++i;
  }
  for (; i < n; ++i) {
    if (text[i] != '\0') {
      return std::nullopt;
    }
  }

  int e = exponent;
  if (count == 0) {
    return ops::make(0, std::clamp(-e, 0, max_scale), negative);
  }
  if (e > 29) {
    return std::nullopt;
  }
  int p = 0;
  auto current = [&]() { return p < count ? digits[p] : '\0'; };
  u128 m = 0;
  while (e > 0 || (current() != '\0' && e > -max_scale)) {
    const int d = current() != '\0' ? current() - '0' : 0;
    if (m * 10 + static_cast<unsigned>(d) > max96) {
      break;
    }
    m = m * 10 + static_cast<unsigned>(d);
    if (current() != '\0') {
      ++p;
    }
    --e;
  }
  if (current() >= '5') {
    bool round_up = true;
    if (current() == '5' && (m & 1) == 0) {
      ++p;
      bool zero_tail = !nonzero_tail;
      while (p < count && zero_tail) {
        zero_tail = digits[p] == '0';
        ++p;
      }
      round_up = !zero_tail;
    }
    if (round_up && ++m == limit96) {
      // The reference keeps the cut value here rather than rounding it again.
      m = max96 / 10;
      ++e;
    }
  }
  if (e > 0) {
    return std::nullopt;
  }
  if (e <= -(max_scale + 1)) {
    return ops::make(0, max_scale, negative);
  }
  return ops::make(m, -e, negative);
}

std::optional<decimal> decimal::from_double(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
  if (exp < -94) {
    return decimal{};  // too small to reach half of 10^-28
  }
  if (exp > 96) {
    return std::nullopt;  // also NaN and infinity
  }
  const bool negative = value < 0;
  double dbl = negative ? -value : value;

  // Scale to a 15-digit whole number; exp * 19728 / 65536 estimates exp * log10(2).
  int power = 14 - ((exp * 19728) >> 16);
  if (power >= 0) {
    power = std::min(power, max_scale);
    dbl *= double_ten_to[power];
  } else if (power != -1 || dbl >= 1e15) {
    dbl /= double_ten_to[-power];
  } else {
    power = 0;
  }
  if (dbl < 1e14 && power < max_scale) {
    dbl *= 10;
    ++power;
  }
  std::uint64_t mantissa = round_half_even(dbl);
  if (mantissa == 0) {
    return decimal{};
  }
  if (power < 0) {
    return ops::make(static_cast<u128>(mantissa) * ten_to[-power], 0, negative);
  }
  // Trailing zeros go, as far as the scale allows and at most 14 of them.
  int most = std::min(power, 14);
  for (const int step : {8, 4, 2, 1}) {
    const auto den = static_cast<std::uint64_t>(ten_to[step]);
    if (most >= step && mantissa % den == 0) {
      mantissa /= den;
      power -= step;
      most -= step;
    }
  }
  return ops::make(mantissa, power, negative);
}

std::optional<decimal> decimal::from_float(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int exp = static_cast<int>((bits >> 23) & 0xFF) - 126;
  if (exp < -94) {
    return decimal{};
  }
  if (exp > 96) {
    return std::nullopt;
  }
  const bool negative = value < 0;
  double dbl = negative ? -static_cast<double>(value) : static_cast<double>(value);

  // Scale to a 7-digit whole number.
  int power = 6 - ((exp * 19728) >> 16);
  if (power >= 0) {
    power = std::min(power, max_scale);
    dbl *= double_ten_to[power];
  } else if (power != -1 || dbl >= 1e7) {
    dbl /= double_ten_to[-power];
  } else {
    power = 0;
  }
  if (dbl < 1e6 && power < max_scale) {
    dbl *= 10;
    ++power;
  }
  auto mantissa = static_cast<std::uint32_t>(round_half_even(dbl));
  if (mantissa == 0) {
    return decimal{};
  }
  if (power < 0) {
    return ops::make(static_cast<u128>(mantissa) * ten_to[-power], 0, negative);
  }
  int most = std::min(power, 6);
  for (const int step : {4, 2, 1}) {
    const auto den = static_cast<std::uint32_t>(ten_to[step]);
    if (most >= step && mantissa % den == 0) {
      mantissa /= den;
      power -= step;
      most -= step;
    }
  }
  return ops::make(mantissa, power, negative);
}

std::string decimal::to_string() const {
  std::string digits = digits_of(ops::magnitude(*this));
  if (scale_ > 0) {
    if (digits.size() <= scale_) {
      digits.insert(0, scale_ + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - scale_, 1, '.');
  }
  if (is_negative()) {
    digits.insert(0, 1, '-');
  }
  return digits;
}

std::string decimal::to_n0() const {
  const u128 whole = ops::magnitude(ops::round_to(*this, 0, ops::rounding::half_away));
  const std::string digits = digits_of(whole);
  std::string text;
  if (negative_ && whole != 0) {
    text.push_back('-');
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      text.push_back(',');
    }
    text.push_back(digits[i]);
  }
  return text;
}

double decimal::to_double() const {
  // Not correctly rounded, but exactly the reference: low 64 bits, plus the high 32 bits times 2^64,
  // divided by the double nearest 10^scale.
  double result = (static_cast<double>(low_) + static_cast<double>(high_) * 18446744073709551616.0) /
                  double_ten_to[scale_];
  return negative_ ? -result : result;
}

float decimal::to_float() const {
  return static_cast<float>(to_double());
}

std::optional<std::int32_t> decimal::to_int32() const {
  const std::optional<std::int64_t> wide_value = to_int64();
  if (!wide_value || *wide_value < std::numeric_limits<std::int32_t>::min() ||
      *wide_value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*wide_value);
}

std::optional<std::int64_t> decimal::to_int64() const {
  const u128 whole = ops::magnitude(*this) / ten_to[scale_];
  constexpr u128 limit = static_cast<u128>(1) << 63;
  if (negative_) {
    if (whole > limit) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(whole));
  }
  if (whole >= limit) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(whole);
}

std::optional<decimal> decimal::checked_add(const decimal& a, const decimal& b) {
  return ops::add(a, b, false);
}

std::optional<decimal> decimal::checked_sub(const decimal& a, const decimal& b) {
  return ops::add(a, b, true);
}

std::optional<decimal> decimal::checked_mul(const decimal& a, const decimal& b) {
  return ops::multiply(a, b);
}

std::optional<decimal> decimal::checked_div(const decimal& a, const decimal& b) {
  if (b.is_zero()) {
    return std::nullopt;
  }
  return ops::divide(a, b);
}

std::optional<decimal> decimal::checked_rem(const decimal& a, const decimal& b) {
  if (b.is_zero()) {
    return std::nullopt;
  }
  return ops::remainder(a, b);
}

decimal decimal::round(int digits) const {
  return ops::round_to(*this, std::clamp(digits, 0, max_scale), ops::rounding::half_even);
}

decimal decimal::round_away_from_zero() const {
  return ops::round_to(*this, 0, ops::rounding::half_away);
}

decimal decimal::floor() const {
  return ops::round_to(*this, 0, ops::rounding::down);
}

decimal decimal::ceiling() const {
  return ops::round_to(*this, 0, ops::rounding::up);
}

decimal decimal::truncate() const {
  return ops::round_to(*this, 0, ops::rounding::toward_zero);
}

decimal decimal::operator-() const {
  decimal negated = *this;
  negated.negative_ = !negative_;
  return negated;
}

decimal operator+(const decimal& a, const decimal& b) {
  return decimal::ops::saturate_on_overflow(decimal::ops::add(a, b, false), a, "+", b, a.negative_);
}

decimal operator-(const decimal& a, const decimal& b) {
  return decimal::ops::saturate_on_overflow(decimal::ops::add(a, b, true), a, "-", b, a.negative_);
}

decimal operator*(const decimal& a, const decimal& b) {
  return decimal::ops::saturate_on_overflow(decimal::ops::multiply(a, b), a, "*", b,
                                            a.negative_ != b.negative_);
}

decimal operator/(const decimal& a, const decimal& b) {
  if (b.is_zero()) {
    decimal::ops::warn("division by zero", a, "/", b, "result 0");
    return decimal{};
  }
  return decimal::ops::saturate_on_overflow(decimal::ops::divide(a, b), a, "/", b,
                                            a.negative_ != b.negative_);
}

decimal operator%(const decimal& a, const decimal& b) {
  if (b.is_zero()) {
    decimal::ops::warn("division by zero", a, "%", b, "result 0");
    return decimal{};
  }
  return decimal::ops::remainder(a, b);
}

decimal& decimal::operator+=(const decimal& other) {
  return *this = *this + other;
}

decimal& decimal::operator-=(const decimal& other) {
  return *this = *this - other;
}

decimal& decimal::operator*=(const decimal& other) {
  return *this = *this * other;
}

decimal& decimal::operator/=(const decimal& other) {
  return *this = *this / other;
}

decimal& decimal::operator%=(const decimal& other) {
  return *this = *this % other;
}

bool operator==(const decimal& a, const decimal& b) {
  return decimal::ops::compare(a, b) == 0;
}

std::weak_ordering operator<=>(const decimal& a, const decimal& b) {
  return decimal::ops::compare(a, b);
}

}  // namespace engine
