/*
 * Copies the game state into a flat SaveData, which can then go to the settings store as keyed
 * values or to a byte snapshot and back. Storing, writing and reading all walk the fields through
 * each_field, so one field list drives the three. A snapshot is the magic, the version, the field
 * count, one record per field and a closing checksum, with numbers stored low byte first. Reading
 * checks each of these and yields either a complete SaveData or nothing, with the reason logged.
 */
#include "core/SaveData.h"

#include <cctype>
#include <type_traits>

#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

constexpr std::uint8_t magic[4] = {'H', 'S', 'N', 'P'};
// The kind byte that opens each record; it tells the reader whether a four-byte int or a length
// and its characters follow the name.
constexpr std::uint8_t int_kind = 1;
constexpr std::uint8_t text_kind = 2;
// No stored text comes near this; a longer one means the bytes are not ours.
constexpr std::uint32_t longest_text = 4'096;

// Bit-by-bit CRC-32 without a table. The subtraction from zero gives all ones when the low bit is
// set and zero otherwise, so the constant is mixed in without a branch. Empty input gives 0.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

// Low byte first whatever the machine's own order: 0x0102 is written as 02 01.
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
  }
}

// Reads forward through the bytes; every read checks that the bytes are there.
class byte_reader {
 public:
  // The reader only views the bytes, so their owner must outlive it. A failed read moves nothing
  // and leaves the output untouched.
  explicit byte_reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool u8(std::uint8_t& v) {
    if (left() < 1) {
      return false;
    }
    v = bytes_[at_++];
    return true;
  }
  bool u16(std::uint16_t& v) {
    if (left() < 2) {
      return false;
    }
    v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (left() < 4) {
      return false;
    }
    v = 0;
    // Starts from the highest byte, which is stored last: 05 01 00 00 becomes 0x105, or 261.
    for (int i = 3; i >= 0; --i) {
      v = (v << 8) | bytes_[at_ + static_cast<std::size_t>(i)];
    }
    at_ += 4;
    return true;
  }
  // Copies the characters out, so the string stays valid after the snapshot's bytes are gone. A
  // length of zero succeeds and gives an empty string.
  bool text(std::size_t length, std::string& v) {
    if (left() < length) {
      return false;
    }
    v.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return true;
  }
  // Cannot wrap below zero, because at_ advances only after a check against this value.
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Lets FromBytes log the reason and return the empty result in one statement.
std::optional<SaveData> refuse(std::string_view why) {
  engine::logger::warning("SaveData: snapshot refused: " + std::string(why));
  return std::nullopt;
}

}  // namespace

// Takes a snapshot by value, so later changes to the game state do not reach it. The language is
// passed in separately because it is not read from the state.
SaveData SaveData::from_state(const game_state& s, std::string_view language) {
  SaveData d;
  const archive_statics& a = s.archive;
  d.archive_step_1_stage = a.archive_step_1_stage;
  d.archive_step_2_level = a.archive_step_2_level;
  d.archive_step_3_atk = a.archive_step_3_atk;
  d.archive_step_4_kill_1 = a.archive_step_4_kill_1;
  d.archive_step_5_kill_2 = a.archive_step_5_kill_2;
  d.archive_step_6_upgrade = a.archive_step_6_upgrade;
  d.archive_step_7_make = a.archive_step_7_make;
  d.archive_step_8_combo = a.archive_step_8_combo;
  d.archive_step_9_dungeon = a.archive_step_9_dungeon;
  d.archive_step_10_heal = a.archive_step_10_heal;
  d.archive_step_11_magic = a.archive_step_11_magic;
  d.archive_step_12_revival = a.archive_step_12_revival;
  // The two kill counts are kept as decimal text, unlike the counters around them, and so are
  // stored as strings.
  d.monster_kill_count = std::to_string(a.monster_kill_count);
  d.monster_kill_count_2 = std::to_string(a.monster_kill_count_2);
  d.upgrade_count = a.upgrade_count;
  d.blacksmith_make_count = a.blacksmith_make_count;
  d.combo_max = a.combo_max;
  d.dungeon_count = a.dungeon_count;
  d.heal_count = a.heal_count;
  d.magic_count = a.magic_count;
  d.revival_count = s.revival_count;
  d.event_ok_count = s.event_ok_count;
  d.intro_chk = s.intro_chk;
  d.language_string = std::string(language);
  d.gold_total = s.gold_total.to_string();
  d.iron_total = s.iron_total.to_string();
  d.gem_total = s.gem_total;
  d.key_total = s.key_total;
  d.player_now_exp = s.player_now_exp.to_string();
  d.player_level = s.player_level;
  d.stage_num = s.stage_num;
  d.stage_sub_num = s.stage_sub_num;
  d.bonus_time_progress_2 = s.bonus_time_progress_2;
  d.bonus_time_progress = s.bonus_time_progress;
  d.x2_time_progress = s.x2_time_progress;
  d.blacksmith_time_progress = s.blacksmith_time_progress;
  d.sword_now_num = s.sword_now_num;
  d.sword_level = s.sword_level;
  // The field name differs from its source here and for dark_save_string; stored_key gives both
  // their own store keys.
  d.artifact_save_string = s.treasure.treasure_save_string;
  d.artifact_level = s.artifact_level;
  d.stat_lucky = s.stat_lucky;
  d.stat_cri = s.stat_cri;
  d.stat_atk = s.stat_atk;
  d.stat_hp = s.stat_hp;
  d.stat_total = s.stat_total;
  d.summon_now_string = s.summon_now_string;
  d.summon_save_string = s.summon_save_string;
  d.summon_oger_lv = s.summon_oger_lv;
  d.summon_oger_king_lv = s.summon_oger_king_lv;
  d.summon_skeleton_lv = s.summon_skeleton_lv;
  d.summon_iron_golem_lv = s.summon_iron_golem_lv;
  d.summon_sandman_lv = s.summon_sandman_lv;
  d.summon_fire_golem_lv = s.summon_fire_golem_lv;
  d.summon_ice_golem_lv = s.summon_ice_golem_lv;
  d.summon_golem_lv = s.summon_golem_lv;
  d.summon_crab_lv = s.summon_crab_lv;
  d.summon_turtle_lv = s.summon_turtle_lv;
  d.summon_lizard_lv = s.summon_lizard_lv;
  d.summon_white_wolf_lv = s.summon_white_wolf_lv;
  d.summon_wolf_lv = s.summon_wolf_lv;
  d.summon_ent_lv = s.summon_ent_lv;
  d.armor_now_num = s.armor_now_num;
  d.armor_save_string = s.armor_save_string;
  d.pet_4_level = s.pet_4_level;
  d.pet_2_level = s.pet_2_level;
  d.pet_1_level = s.pet_1_level;
  d.friend_get_bool = s.friend_get_bool;
  d.friend_2_up_bool = s.friend_2_up_bool;
  d.friend_1_up_bool = s.friend_1_up_bool;
  d.artifact_mammon = s.artifact_mammon;
  d.artifact_lilith = s.artifact_lilith;
  d.artifact_shop_set = s.artifact_shop_set;
  d.artifact_shop = s.artifact_shop;
  d.dark_save_string = s.dark_shop.dark_item_get_string;
  return d;
}

// The key is the field name in upper case, so gem_total becomes GEM_TOTAL, apart from two fields
// with fixed keys. Renaming a field therefore changes its key, and values stored under the old key
// are no longer found by the new one.
std::string SaveData::stored_key(std::string_view field_name) {
  if (field_name == "artifact_save_string") {
    return "TREASURE_SAVE_STRING";
  }
  if (field_name == "dark_save_string") {
    return "DARK_ITEM_GET_STRING";
  }
  std::string key(field_name);
  for (char& c : key) {
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

void SaveData::write_to(engine::settings_store& store) const {
  each_field(*this, [&store](std::string_view name, const auto& value) {
    // The choice must be made at compile time, since each branch has to compile only for its own
    // value type.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
      store.set_int(stored_key(name), value);
    } else {
      store.set_string(stored_key(name), value);
    }
  });
}

// Each record is a kind byte, a name length byte, the name and the value. An int field with a
// nine-letter name takes 1 + 1 + 9 + 4 = 15 bytes.
std::vector<std::uint8_t> SaveData::ToBytes(const SaveData& data) {
  std::vector<std::uint8_t> out(std::begin(magic), std::end(magic));
  put_u16(out, format_version);
  put_u16(out, static_cast<std::uint16_t>(field_count));
  each_field(data, [&out](std::string_view name, const auto& value) {
    const bool is_int = std::is_same_v<std::decay_t<decltype(value)>, int>;
    out.push_back(is_int ? int_kind : text_kind);
    // The length has one byte, so a field name may have at most 255 characters.
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
      // Negative values survive the trip: -1 is stored as FF FF FF FF and cast back to -1 on
      // reading.
      put_u32(out, static_cast<std::uint32_t>(value));
    } else {
      put_u32(out, static_cast<std::uint32_t>(value.size()));
      out.insert(out.end(), value.begin(), value.end());
    }
  });
  // The checksum is computed before its own four bytes are appended, so it covers everything ahead
  // of it, header included.
  put_u32(out, crc32(out));
  return out;
}

std::optional<SaveData> SaveData::FromBytes(std::span<const std::uint8_t> bytes) {
  // The smallest size is 4 + 8 = 12 bytes: magic, version, count and checksum. Past this test the
  // header and checksum reads cannot fail, so their results are not checked.
  if (bytes.size() < sizeof magic + 8) {
    return refuse("too short (" + std::to_string(bytes.size()) + " bytes)");
  }
  const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 4);
  byte_reader tail(bytes.last(4));
  std::uint32_t stored_crc = 0;
  tail.u32(stored_crc);
  if (!std::equal(std::begin(magic), std::end(magic), body.begin())) {
    return refuse("not a snapshot");
  }
  byte_reader in(body.subspan(sizeof magic));
  std::uint16_t version = 0;
  std::uint16_t count = 0;
  in.u16(version);
  in.u16(count);
  // Tested ahead of the checksum, so a snapshot of another version is reported as such even if its
  // checksum would not match either.
  if (version != format_version) {
    return refuse("version " + std::to_string(version) + ", expected " + std::to_string(format_version));
  }
  if (crc32(body) != stored_crc) {
    return refuse("checksum mismatch");
  }
  if (count != field_count) {
    return refuse("holds " + std::to_string(count) + " fields, expected " + std::to_string(field_count));
  }

  SaveData d;
  std::string problem;
  each_field(d, [&in, &problem](std::string_view name, auto& value) {
    // The walk over the fields cannot be stopped from here, so after the first problem the
    // remaining calls return at once and that first reason is the one reported.
    if (!problem.empty()) {
      return;
    }
    constexpr bool is_int = std::is_same_v<std::decay_t<decltype(value)>, int>;
    std::uint8_t kind = 0;
    std::uint8_t name_length = 0;
    std::string read_name;
    if (!in.u8(kind) || !in.u8(name_length) || !in.text(name_length, read_name)) {
      problem = "cut short before " + std::string(name);
      return;
    }
    // Fields must come in the order each_field visits them, with the same names and kinds.
    // Reordering, renaming or retyping a field makes older snapshots fail here.
    if (read_name != name || kind != (is_int ? int_kind : text_kind)) {
      problem = "found " + read_name + " where " + std::string(name) + " belongs";
      return;
    }
    std::uint32_t raw = 0;
    if (!in.u32(raw)) {
      problem = "cut short in " + std::string(name);
      return;
    }
    if constexpr (is_int) {
      value = static_cast<int>(raw);
    } else {
      // The limit is tested before the read, so an absurd length is refused without copying;
      // exactly 4096 still passes.
      if (raw > longest_text || !in.text(raw, value)) {
        problem = "bad text length in " + std::string(name);
      }
    }
  });
  // Fields read before the problem are dropped with d, so the caller never receives a half-filled
  // result.
  if (!problem.empty()) {
    return refuse(problem);
  }
  // The records must end exactly where the checksum begins.
  if (in.left() != 0) {
    return refuse(std::to_string(in.left()) + " bytes left over");
  }
  return d;
}
