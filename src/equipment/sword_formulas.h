#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The weapon table and the arithmetic every weapon screen shares: base attacks, the game's rounding of a
// single-precision value, the attack at a level and the upgrade cost, and the picture names that tell a
// box's weapon. Products are single precision from the left; 64-bit results saturate instead of wrapping.
class sword_formulas {
 public:
  static constexpr int count = 72;

  // Base attack of weapon n (0..71); 0 for any other n.
  static std::int64_t base(int n);

  // The game's rounding: an exact half goes to the even neighbour, otherwise floor(x + 0.5) (ceil(x - 0.5)
  // below 0) with the addition in single precision; the result saturates at the 64-bit range.
  static std::int64_t round_whole(float x);

  // B + R(B x 0.09 x (L x L) x 0.15) + L, with L x L in 64 bits.
  static std::int64_t attack(std::int64_t base, int level);

  // The gold cost of the level after `level`, from the gain of that level, less the upgrade bonus.
  static std::int64_t upgrade_cost(std::int64_t gain, int level, int upgrade_bonus);

  // Saturating 64-bit arithmetic.
  static std::int64_t add(std::int64_t a, std::int64_t b);
  static std::int64_t sub(std::int64_t a, std::int64_t b);
  static std::int64_t mul(std::int64_t a, std::int64_t b);

  // The picture of weapon n in the weapon list ("weapon_7" for 0 ... "weapon_244" for 71).
  static std::string box_sprite_name(int n);
  // The weapon whose list picture is named so, if any.
  static std::optional<int> weapon_of_box_sprite(std::string_view name);
  // The picture of weapon n in the blacksmith's list; empty for 0, 62 and numbers outside the table.
  static std::string make_sprite_name(int n);
  // The attachment slot "weapon" wears for weapon n ("weapon/000"; 63 and 65 swap theirs).
  static std::string attachment_name(int n);
};
