/*
 * Checks the cloud snapshot in two layers. The first tests exercise SaveData alone: the visiting
 * order and stored keys of its fields, the round trip through bytes, the refusal of damaged bytes,
 * and the copy out of a game_state. The later ones drive the play scene through option_script's
 * clicks, with cloudsave_script pointed at a store file in a temporary folder. A save goes from
 * the running state into that file; a load goes from the file into the settings store, and reaches
 * the game state only when the scenes restart.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SaveData.h"
#include "core/cloudsave_script.h"
#include "core/option_script.h"
#include "engine/platform/local_cloud_store.h"
#include "engine/ui_text.h"
#include "headless_game.h"
#include "localization/text_script.h"

namespace {

// Every field a different value, so a field read into its neighbour shows.
SaveData distinct_snapshot() {
  SaveData d;
  int next = 1;
  // The generic lambda is instantiated for both field types, and if constexpr picks the assignment
  // that compiles for each. One counter runs across both, so a value depends on the field's place
  // in the whole record.
  SaveData::each_field(d, [&next](std::string_view name, auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
      // The first place gives 1 * 7 - 3 = 4, the second 11, the third 18. The values keep rising
      // and none is 0, so two swapped ints or one left at zero cannot compare equal.
      value = next * 7 - 3;
    } else {
      value = std::string(name) + "=" + std::to_string(next);
    }
    ++next;
  });
  return d;
}

// Names come back in the order each_field visits them, which is the order the record test pins
// down. The record d holds nothing of interest; each_field just needs one to walk over.
std::vector<std::string> field_names() {
  std::vector<std::string> names;
  SaveData d;
  SaveData::each_field(d, [&names](std::string_view name, auto&) { names.emplace_back(name); });
  return names;
}

// Gives the index of the name, or names.size() when it is absent. The check that a field does not
// exist relies on that end value.
std::ptrdiff_t position(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) - names.begin();
}

// A folder that exists from construction to destruction. The process id keeps test processes
// running side by side apart, and the counter keeps several folders within one process apart.
class temp_dir {
 public:
  temp_dir() {
    path_ = std::filesystem::temp_directory_path() /
            ("haldo_cloud_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~temp_dir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// Pins the first and last field, the count, and the relative order of a sample between them.
// Reordering the fields fails here even when a round trip through bytes would still agree with
// itself.
TEST(save_data, keeps_the_record_order_of_its_fields) {
  const std::vector<std::string> names = field_names();
  ASSERT_EQ(names.size(), SaveData::field_count);
  EXPECT_EQ(names.front(), "archive_step_1_stage");
  EXPECT_EQ(names.back(), "dark_save_string");
  // The order is not numeric: artifact_27_level comes before artifact_29_level, and
  // friend_5_get_bool before friend_1_get_bool. Sorting the fields by number would therefore break
  // this list.
  const std::vector<std::string> in_order = {"archive_step_12_revival",
                                             "monster_kill_count",
                                             "magic_count",
                                             "revival_count",
                                             "intro_chk",
                                             "language_string",
                                             "player_now_exp",
                                             "player_level",
                                             "bonus_time_progress_2",
                                             "sword_now_num",
                                             "sword_0_level",
                                             "sword_71_level",
                                             "artifact_save_string",
                                             "artifact_33_level",
                                             "artifact_30_level",
                                             "artifact_27_level",
                                             "artifact_29_level",
                                             "artifact_24_level",
                                             "artifact_1_level",
                                             "stat_lucky",
                                             "stat_total",
                                             "summon_now_string",
                                             "summon_oger_lv",
                                             "summon_ent_lv",
                                             "armor_now_num",
                                             "armor_save_string",
                                             "pet_4_level",
                                             "pet_1_level",
                                             "friend_5_get_bool",
                                             "friend_1_get_bool",
                                             "friend_2_up_bool",
                                             "artifact_mammon",
                                             "artifact_shop_set_3",
                                             "artifact_shop_set_1",
                                             "artifact_shop_8",
                                             "artifact_shop_1"};
  // Neighbours are compared by index, so other fields may lie between them. A missing name gets
  // the end index, and its comparison with the next name then fails.
  for (std::size_t i = 1; i < in_order.size(); ++i) {
    EXPECT_LT(position(names, in_order[i - 1]), position(names, in_order[i])) << in_order[i];
  }
  // An index equal to the size means not found: the record has no artifact_25_level, although it
  // has levels 24 and 27.
  EXPECT_EQ(position(names, "artifact_25_level"), static_cast<std::ptrdiff_t>(names.size()));
  // The field name and the settings key can differ beyond upper case, so a key cannot be derived
  // from the name: artifact_save_string is stored under TREASURE_SAVE_STRING.
  EXPECT_EQ(SaveData::stored_key("artifact_save_string"), "TREASURE_SAVE_STRING");
  EXPECT_EQ(SaveData::stored_key("dark_save_string"), "DARK_ITEM_GET_STRING");
  EXPECT_EQ(SaveData::stored_key("summon_oger_king_lv"), "SUMMON_OGER_KING_LV");
}

TEST(save_data, bytes_read_back_into_the_same_record) {
  const SaveData d = distinct_snapshot();
  const std::optional<SaveData> back = SaveData::FromBytes(SaveData::ToBytes(d));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, d);
  // The default record must survive the trip as well. Comparing the optional directly also covers
  // refusal, since an empty optional never equals a record.
  EXPECT_EQ(SaveData::FromBytes(SaveData::ToBytes(SaveData{})), SaveData{});
}

// Covers three kinds of damage: bytes cut off, one bit changed, and a byte added. For each of them
// FromBytes must return no record and log a warning.
TEST(save_data, damaged_bytes_are_refused_with_a_log_line) {
  const std::vector<std::uint8_t> good = SaveData::ToBytes(distinct_snapshot());
  std::vector<std::vector<std::uint8_t>> damaged;
  // The lengths run from nothing at all, through a few leading bytes and half of the record, to a
  // copy that lacks just its last byte.
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{3}, std::size_t{11}, good.size() / 2, good.size() - 1}) {
    damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
  }
  for (const std::size_t at :
       {std::size_t{0}, std::size_t{4}, std::size_t{9}, good.size() / 3, good.size() - 2}) {
    std::vector<std::uint8_t> altered = good;
    // XOR with 0x20 flips exactly one bit, so the altered byte is certain to differ from the good
    // one while the length stays right. The refusal cannot come from a length check here.
    altered[at] ^= 0x20;
    damaged.push_back(altered);
  }
  // All the good bytes are present, with one zero after them. Trailing data has to be refused, not
  // ignored.
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  damaged.push_back(longer);
  for (const auto& bytes : damaged) {
    // A new capture for each input, so the warning must come from this one and not from an earlier
    // one.
    engine::logger::capture log;
    EXPECT_FALSE(SaveData::FromBytes(bytes).has_value()) << bytes.size();
    EXPECT_TRUE(log.contains(engine::log_level::warning, "snapshot refused")) << bytes.size();
  }
}

TEST(save_data, copies_the_game_state) {
  game_state s;
  s.gold_total = *engine::decimal::parse("1234.50");
  // Nine billion does not fit in 32 bits. The snapshot carries this counter as text, which is why
  // the check below compares with a string.
  s.archive.monster_kill_count = 9'000'000'000;
  s.archive.archive_step_4_kill_1 = 3;
  s.treasure.treasure_save_string = "abc";
  s.dark_shop.dark_item_get_string = "ao";
  // These elements lie well past the start of their arrays, so a copy that covers only the first
  // few entries shows up.
  s.sword_level[71] = 12;
  s.artifact_level[33] = 4;
  s.friend_get_bool[5] = 1;
  s.artifact_shop[8] = 1;
  // The language is not taken from the game state; the caller hands it in as the second argument.
  const SaveData d = SaveData::from_state(s, "KOREA");
  EXPECT_EQ(d.gold_total, "1234.50");
  EXPECT_EQ(d.monster_kill_count, "9000000000");
  EXPECT_EQ(d.archive_step_4_kill_1, 3);
  EXPECT_EQ(d.artifact_save_string, "abc");
  EXPECT_EQ(d.dark_save_string, "ao");
  EXPECT_EQ(d.language_string, "KOREA");
  EXPECT_EQ(d.sword_level[71], 12);
  EXPECT_EQ(d.artifact_level[33], 4);
  EXPECT_EQ(d.friend_get_bool[5], 1);
  EXPECT_EQ(d.artifact_shop[8], 1);
}

// The play scene with the cloud save on a store file of its own.
struct cloud_run {
  cloud_run() : cloud(dir.path() / "cloud_snapshot.bin") {
    // The stored values must be in place before start_play, because the start reads them. Without
    // the finished prologue the hero would load at the prologue's level and not at the stored 12.
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", 37);
    game.store().set_int("PLAYER_LEVEL", 12);
    game.start_play();
    // The script belongs to the play scene, so it can be found only after the start. It keeps a
    // plain pointer to cloud, which therefore has to outlive its use.
    save().cloud_store = &cloud;
  }
  // Looks the script up on each call instead of keeping a reference, since a restart builds the
  // scene again.
  cloudsave_script& save() { return game.find<cloudsave_script>(); }
  option_script& options() { return game.find<option_script>(); }
  bool cover_shown() { return game.object("bg_all_black_obj").active_self(); }

  // The order of these members matters: cloud takes its path from dir, and game comes last so that
  // it is destroyed first, while the store its script points to still exists.
  temp_dir dir;
  engine::platform::local_cloud_store cloud;
  headless_game game;
};

TEST(cloud_save, a_save_is_stored_and_only_then_reported) {
  cloud_run run;
  run.options().cloud_save_pop_click();
  // Opening the pop-up takes a snapshot already.
  ASSERT_TRUE(std::filesystem::exists(run.cloud.path()));
  EXPECT_EQ(SaveData::FromBytes(*run.cloud.read())->stage_num, 37);
  // Removes the snapshot written by opening the pop-up, so the one read below can come only from
  // the save click.
  std::filesystem::remove(run.cloud.path());
  run.options().cloud_save_click();
  EXPECT_TRUE(run.game.object("cloud_save_final_pop_obj").active_self());
  EXPECT_EQ(run.game.object("cloud_save_final_btn_text").get_component<engine::ui_text>()->text(), "OK");
  const std::optional<SaveData> stored = SaveData::FromBytes(*run.cloud.read());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->stage_num, 37);

  // No folder can be created under /proc, so a write to this path fails even for a privileged
  // user.
  engine::platform::local_cloud_store nowhere("/proc/haldo_no_such_dir/cloud_snapshot.bin");
  run.save().cloud_store = &nowhere;
  // This click hides the final pop-up left from the successful save. The check after the failed
  // save then starts from a hidden pop-up.
  run.options().cloud_save_chk_click();
  EXPECT_FALSE(run.game.object("cloud_save_final_pop_obj").active_self());
  engine::logger::capture log;
  run.options().cloud_save_click();
  EXPECT_FALSE(run.game.object("cloud_save_final_pop_obj").active_self());
  // A failed write leaves an error in the log, while the success line and the final pop-up both
  // stay away.
  EXPECT_TRUE(log.contains(engine::log_level::error, "nothing was stored"));
  EXPECT_FALSE(log.contains("cloud_save!!!"));
}

TEST(cloud_save, a_load_applies_the_snapshot_through_a_restart) {
  cloud_run run;
  // Set only in the running state, not in the store: the snapshot has to be taken from the state
  // for the 4 to come back.
  run.game.state.archive.archive_step_2_level = 4;
  localization::text_script::language_string = "FRANCE";
  run.options().cloud_save_click();
  // Both the state and the store move away from the snapshot, so a 37 seen later can have come
  // only from the cloud file.
  run.game.state.stage_num = 90;
  run.game.store().set_int("STAGE_NUM", 90);
  run.game.store().set_string("LANGUAGE_STRING", "KOREA");

  run.options().cloud_load_click();
  EXPECT_TRUE(run.cover_shown());
  // The load writes the snapshot into the settings store at once; the scene restart that reads it
  // back comes about a second later.
  EXPECT_EQ(run.game.store().get_int("STAGE_NUM"), 37);
  EXPECT_EQ(run.game.store().get_string("LANGUAGE_STRING"), "FRANCE");
  EXPECT_EQ(run.game.store().get_int("ARCHIVE_STEP_2_LEVEL"), 4);
  // A focus loss while the restart waits must not save the running game over it.
  run.game.runtime.send_focus(false);
  // The running game was set to stage 90 above, so a save triggered by the focus loss would have
  // replaced the 37.
  EXPECT_EQ(run.game.store().get_int("STAGE_NUM"), 37);
  // After 0.9 s the play scene is still active and after 1.1 s the loading scene is, which places
  // the change between the two.
  run.game.step_seconds(0.9);
  EXPECT_EQ(run.game.runtime.scenes().active()->name(), "play");
  run.game.step_seconds(0.2);
  EXPECT_EQ(run.game.runtime.scenes().active()->name(), "haldo_load");
  run.game.step_seconds(1.6);
  ASSERT_EQ(run.game.runtime.scenes().active()->name(), "play");
  // The whole path is complete here: snapshot to store, store to game state through the new start.
  EXPECT_EQ(run.game.state.stage_num, 37);
  EXPECT_EQ(run.game.state.player_level, 12);
  EXPECT_EQ(run.game.state.archive.archive_step_2_level, 4);
}

TEST(cloud_save, a_missing_or_damaged_snapshot_changes_nothing_and_lifts_the_cover) {
  for (const bool damaged : {false, true}) {
    cloud_run run;
    if (damaged) {
      std::vector<std::uint8_t> bytes = SaveData::ToBytes(SaveData::from_state(run.game.state, "ENGLISH"));
      // Cutting ten bytes off a valid snapshot gives damage that the cloud store accepts on
      // writing; it is noticed only when the load parses the bytes.
      bytes.resize(bytes.size() - 10);
      ASSERT_TRUE(run.cloud.write(bytes));
    }
    run.game.store().set_int("STAGE_NUM", 55);
    // The number of keys catches a partly applied snapshot that adds entries but happens to leave
    // the stage alone.
    const std::size_t keys = run.game.store().size();
    engine::logger::capture log;
    run.options().cloud_load_click();
    EXPECT_FALSE(run.cover_shown()) << damaged;
    EXPECT_TRUE(log.contains(damaged ? "snapshot refused" : "no cloud snapshot")) << damaged;
    EXPECT_EQ(run.game.store().get_int("STAGE_NUM"), 55);
    EXPECT_EQ(run.game.store().size(), keys);
    // Longer than the roughly one second a successful load waits before it changes scene, so a
    // restart wrongly scheduled would have begun by now.
    run.game.step_seconds(1.5);
    EXPECT_EQ(run.game.runtime.scenes().active()->name(), "play") << damaged;
  }
}

}  // namespace
