/*
 * Runs the text manager in a small scene on a real runtime and checks which language it settles
 * on, what it writes into the labels, and how the flags, pop-up and shortage notice respond. The
 * fixture's start stores a code if asked to, builds the scene and steps one frame; the tests then
 * read the outcome through text and lit_flag. The current language, two names and the kind of
 * shortage are static members of the manager, so they outlive a runtime and have to be reset. The
 * two tests of the row table need no scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/interface_text_rows.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

using localization::language_code;
using localization::text_script;

// A play scene holding only the text manager, every interface text it writes, its flags and pop-up.
class text_script_fixture : public ::testing::Test {
 protected:
  // Static members keep what an earlier test in the same process left in them. A language code
  // left behind could hide what the manager picks from the store or the device, so each test
  // begins with empty texts and shortage kind 0.
  void SetUp() override {
    engine::logger::set_stderr_enabled(false);
    text_script::language_string.clear();
    text_script::king_sword_name.clear();
    text_script::pet_sin_name.clear();
    text_script::blacksmith_no_cost_what = 0;
  }
  void TearDown() override { engine::logger::set_stderr_enabled(true); }

  // Builds the scene and runs the first frame, so the text manager starts.
  void start(std::string_view stored_code, std::string device = "English", bool store_code = true) {
    // With store_code false, stored_code is ignored and the key is not written, which is how a
    // first start is played.
    if (store_code) {
      rt.store().set_string("LANGUAGE_STRING", stored_code);
    }
    // The builder takes device by value and assigns texts, so start may be called again within one
    // test: texts and flag_images then point into the newest scene.
    rt.scenes().register_scene("play", [this, device](engine::scene& s) {
      texts = &s.create_object("text_manager").add_component<text_script>();
      texts->device_language = device;
      // Index 0 is the dark sprite and index 1 the lit one; lit_flag looks for the second name.
      texts->flag_sprites = {"flag_off", "flag_on"};
      for (const localization::interface_text_row& row : localization::interface_text_rows()) {
        texts->bind_interface_text(row.field,
                                   s.create_object(std::string(row.field)).add_component<engine::ui_text>());
      }
      // Addresses of the manager's pointer members, so one loop can fill them all. The order gives
      // each flag its number, counted from 1: English 1, Korea 2, Germany 4. There are 14 flags
      // for 15 languages, as EGYPT has none here.
      engine::ui_image** flags[] = {
          &texts->btn_english_Image, &texts->btn_korea_Image,    &texts->btn_rusia_Image,
          &texts->btn_german_Image,  &texts->btn_france_Image,   &texts->btn_italy_Image,
          &texts->btn_china_Image,   &texts->btn_taiwan_Image,   &texts->btn_japan_Image,
          &texts->btn_poland_Image,  &texts->btn_spain_Image,    &texts->btn_portugal_Image,
          &texts->btn_turky_Image,   &texts->btn_indonesia_Image};
      for (std::size_t i = 0; i < std::size(flags); ++i) {
        *flags[i] = &s.create_object("flag_" + std::to_string(i + 1)).add_component<engine::ui_image>();
        flag_images[i] = *flags[i];
      }
      // The question is a text on the pop-up object itself, while yes and no are objects created
      // under it.
      texts->language_set_pop = &s.create_object("language_set_pop");
      texts->language_set_pop_text = &texts->language_set_pop->add_component<engine::ui_text>();
      texts->language_set_pop_text_yes =
          &s.create_object("yes", texts->language_set_pop).add_component<engine::ui_text>();
      texts->language_set_pop_text_no =
          &s.create_object("no", texts->language_set_pop).add_component<engine::ui_text>();
      texts->blacksmith_no_cost = &s.create_object("blacksmith_no_cost").add_component<engine::ui_text>();
    });
    // All labels and flags have to be bound inside the builder, because the manager writes to them
    // during the single frame stepped here.
    rt.scenes().load_now("play");
    rt.step_frame(1.0 / 60);
  }

  // Follows the pointer without a check, so the field must be that of a bound row; the builder
  // binds every row.
  std::string text(std::string_view field) const { return texts->interface_text(field)->text(); }
  // Gives the number of the lit flag counted from 1, or 0 when none is lit: the German image at
  // index 3 gives 4. A second lit flag finds lit already above 0 and fails the test.
  int lit_flag() const {
    int lit = 0;
    for (std::size_t i = 0; i < flag_images.size(); ++i) {
      if (flag_images[i]->sprite() == "flag_on") {
        EXPECT_EQ(lit, 0) << "two flags lit";
        lit = static_cast<int>(i) + 1;
      }
    }
    return lit;
  }

  engine::runtime rt;
  // Null until the scene builder has run, so a test calls start before it touches this.
  text_script* texts = nullptr;
  std::array<engine::ui_image*, 14> flag_images{};
};

// A row with an empty copy_of has a text of its own in the table; any other row names the row
// whose text it repeats. The source must stand earlier and be no copy itself, so one pass from the
// first row to the last meets every source before its copies and never follows a chain.
TEST(interface_text_rows, every_literal_has_an_english_text_and_every_copy_a_literal_source_before_it) {
  const auto rows = localization::interface_text_rows();
  EXPECT_EQ(rows.size(), 312u);
  const localization::text_table& english = localization::text_table::of_language(language_code::english);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].copy_of.empty()) {
      EXPECT_TRUE(english.contains(localization::interface_text_key(rows[i].field))) << rows[i].field;
      continue;
    }
    const auto source = localization::interface_text_row_index(rows[i].copy_of);
    ASSERT_TRUE(source.has_value()) << rows[i].field;
    EXPECT_LT(*source, i) << rows[i].field;
    EXPECT_TRUE(rows[*source].copy_of.empty()) << rows[i].field;
  }
  // The table key can differ from the field in letter case: the capital T of the field becomes a
  // small one.
  EXPECT_EQ(localization::interface_text_key("state_text_1_Text"), "state_text_1_text");
}

TEST(interface_text_rows, look_ups_agree_with_a_walk_over_the_rows) {
  const auto rows = localization::interface_text_rows();
  // The slow but plain reference: the first row with that field, or nothing. The real look-ups are
  // held against it.
  auto walk = [&](std::string_view field) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].field == field) {
        return i;
      }
    }
    return std::nullopt;
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view field = rows[i].field;
    EXPECT_EQ(localization::interface_text_row_index(field), std::optional<std::size_t>(i)) << field;
    EXPECT_EQ(localization::interface_text_copy_source(i),
              rows[i].copy_of.empty() ? std::nullopt : walk(rows[i].copy_of))
        << field;
    // Names one letter off: some are fields of their own, most are no row.
    std::string changed(field);
    // Writing x, or y where the name already ends in x, makes sure the result differs from the
    // field: text_auto becomes text_autx. The second neighbour drops the last letter, giving
    // text_aut. The expected answer comes from walk because a neighbour may be a real field.
    changed.back() = changed.back() == 'x' ? 'y' : 'x';
    for (const std::string_view near : {std::string_view(changed), field.substr(0, field.size() - 1)}) {
      EXPECT_EQ(localization::interface_text_row_index(near), walk(near)) << near;
    }
  }
  // An empty name and the index just past the last row are answered with nothing, not with a
  // failure.
  EXPECT_EQ(localization::interface_text_row_index(""), std::nullopt);
  EXPECT_EQ(localization::interface_text_copy_source(rows.size()), std::nullopt);
}

TEST_F(text_script_fixture, stored_english_wins_over_the_device_and_fills_every_row) {
  // The capture has to exist before start, since the lines checked below are logged during the
  // first frame.
  engine::logger::capture log;
  start("ENGLISH", "Korean");
  EXPECT_TRUE(log.contains("systemLanguage = Korean"));
  EXPECT_TRUE(log.contains("language_string = ENGLISH"));
  EXPECT_EQ(text_script::language_string, "ENGLISH");
  EXPECT_TRUE(texts->unbound_interface_texts().empty());
  EXPECT_EQ(text("text_auto"), "Auto");
  // The first 18 characters are the first two lines of the list: 6 for Max HP, 1 for the line
  // break, 11 for Average ATK.
  EXPECT_EQ(text("state_text_1_Text").substr(0, 18), "Max HP\nAverage ATK");
  EXPECT_EQ(text("armor_use_text_20"), "Equip");
  EXPECT_EQ(text("btn_armor_pop_close_text"), "Close");
  EXPECT_EQ(text("collect_text_summon"), "Collection");
  EXPECT_EQ(text("summon_pop_text"), "Summon");
  EXPECT_EQ(text("treasure_box_btn_text_33"), "Upgrade");
  EXPECT_EQ(text("shop_item_8_get_text"), "Purchased");
  EXPECT_EQ(text("btn_consumables_close_2_text"), "Close");
  EXPECT_EQ(text("dark_pop_collect_text"), "Collection");
  EXPECT_EQ(text("dark_item_cancel_btn"), "Cancel");
  EXPECT_EQ(texts->use_lv_no, "Player level is low!! Lv : ");
  EXPECT_EQ(text_script::king_sword_name, "Demon King's Sword");
  EXPECT_EQ(text_script::pet_sin_name, "Unknown");
  EXPECT_EQ(lit_flag(), 1);
  EXPECT_FALSE(log.contains(engine::log_level::warning, "missing"));
}

TEST_F(text_script_fixture, a_first_start_follows_the_device_language) {
  // Every device name the game knows, then names it falls back to ENGLISH for (an Arabic device too:
  // EGYPT is only ever chosen in the options).
  const std::map<std::string, std::string> cases = {
      {"Korean", "KOREA"},
      {"English", "ENGLISH"},
      {"Russian", "RUSIA"},
      {"Japanese", "JAPAN"},
      {"ChineseSimplified", "CHINA"},
      {"ChineseTraditional", "TAIWAN"},
      {"German", "GERMANY"},
      {"Italian", "ITALY"},
      {"French", "FRANCE"},
      {"Turkish", "TURKEY"},
      {"Indonesian", "INDONESIA"},
      {"Portuguese", "PORTUGAL"},
      {"Spanish", "SPAIN"},
      {"Polish", "POLAND"},
      {"Estonian", "ENGLISH"},
      {"Arabic", "ENGLISH"},
      {"Chinese", "ENGLISH"},
      {"Unknown", "ENGLISH"},
      {"korean", "ENGLISH"},
      {"", "ENGLISH"},
  };
  // Device names match by exact spelling: Korean gives KOREA, while korean falls back to ENGLISH.
  // Each round has to clear both the static code and the store, or the language chosen in the
  // round before would win over the device.
  for (const auto& [device, code] : cases) {
    text_script::language_string.clear();
    rt.store().delete_all();
    start("", device, false);
    EXPECT_EQ(text_script::language_string, code) << device;
  }
}

// The choice stays EGYPT although the English flag stands in for it. The label checked last reads
// Reset in every language, yet it is marked Arabic: the script follows the language, not the
// letters of the text.
TEST_F(text_script_fixture, stored_egypt_lights_the_english_flag) {
  start("EGYPT");
  EXPECT_EQ(text_script::language_string, "EGYPT");
  EXPECT_EQ(lit_flag(), 1);
  EXPECT_EQ(texts->interface_text("auto_stat_text_no")->script(), engine::writing_system::arabic);
}

// A stored code outside the 15 is a damaged value: logged once, the device chooses and its code is stored.
struct damaged_code {
  // Short label for the test name and for printed output, where the code itself may be 200000
  // letters long.
  const char* name;
  std::string code;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of
// damaged_code. A parameter is then shown by its name and not as raw bytes.
void PrintTo(const damaged_code& c, std::ostream* out) {
  *out << c.name;
}

class text_script_unknown_code : public text_script_fixture,
                                 public ::testing::WithParamInterface<damaged_code> {};

TEST_P(text_script_unknown_code, is_replaced_by_the_device_choice) {
  engine::logger::capture log;
  start(GetParam().code, "Korean");
  EXPECT_EQ(text_script::language_string, "KOREA");
  // The replacement is written back, so the next start finds a valid code and has nothing to warn
  // about.
  EXPECT_EQ(rt.store().get_string("LANGUAGE_STRING"), "KOREA");
  EXPECT_EQ(text("text_auto"), "오토");
  EXPECT_EQ(lit_flag(), 2);
  int warnings = 0;
  for (const engine::log_line& line : log.lines()) {
    // Holds for the 200000-letter code too, so a log line may not quote a damaged value in full.
    EXPECT_LT(line.text.size(), 200u);
    warnings += line.level == engine::log_level::warning ? 1 : 0;
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log.contains(engine::log_level::warning, "names no language"));
}

// The code korea counts as damaged because codes match in capitals only. Each name becomes the
// suffix of a test, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(damaged, text_script_unknown_code,
                         ::testing::Values(damaged_code{"FOO", "FOO"}, damaged_code{"korea", "korea"},
                                           damaged_code{"x", "x"},
                                           damaged_code{"long", std::string(200000, 'K')}),
                         [](const ::testing::TestParamInfo<damaged_code>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(text_script_fixture, a_pop_up_flag_switches_at_once_and_leaves_its_texts_behind) {
  start("ENGLISH");
  // Shown first, so that finding it inactive afterwards proves the switch closed it.
  texts->language_set_pop->set_active(true);
  texts->language_set_pop_open(4);
  EXPECT_EQ(text_script::language_string, "GERMANY");
  EXPECT_FALSE(texts->language_set_pop->active_self());
  EXPECT_EQ(texts->language_set_pop_select_int, 4);
  EXPECT_EQ(texts->language_set_pop_text->text(),
            "Die Übersetzung ist noch nicht perfekt.\nWillst du wechseln?");
  EXPECT_EQ(texts->language_set_pop_text_yes->text(), "Ja.");
  EXPECT_EQ(texts->language_set_pop_text_no->text(), "Nein.");
  EXPECT_EQ(lit_flag(), 4);

  // Numbers the pop-up does not serve change neither the language nor the selection, which both
  // stay as the 4 left them. Being a flag number is not enough: 3 is the Russian flag in this
  // fixture and is refused as well; 15 is one past the last flag.
  for (const int outside : {3, 15, 0}) {
    texts->language_set_pop_open(outside);
    EXPECT_EQ(text_script::language_string, "GERMANY");
    EXPECT_EQ(texts->language_set_pop_select_int, 4);
  }
  // Number 0 matches no flag, so all of them go dark.
  texts->btn_language_set(0);
  EXPECT_EQ(lit_flag(), 0);
  texts->language_set_pop_close();
  EXPECT_EQ(texts->language_set_pop_select_int, 0);
}

// Switches while the scene is running, with no frame stepped in between: the setter itself must
// rewrite the labels, the copies, the script marks and the flag. Rows 0 and 13 of the armour
// buttons must end with the same word.
TEST_F(text_script_fixture, copies_follow_their_source_in_the_new_language) {
  start("ENGLISH");
  texts->text_korea_set();
  EXPECT_EQ(text("armor_use_text_0"), "착용");
  EXPECT_EQ(text("armor_use_text_13"), "착용");
  EXPECT_EQ(text("summon_use_text_14"), "장착");
  EXPECT_EQ(text("text_sword"), "무기");
  EXPECT_EQ(text("pop_sword"), "무기 강화");
  EXPECT_EQ(text("auto_stat_text_no"), "Reset");
  EXPECT_EQ(texts->interface_text("armor_use_text_13")->script(), engine::writing_system::korean);
  EXPECT_EQ(lit_flag(), 2);
}

// Kind 1 writes the iron text and kind 2 the gem text, in the language current at the time of the
// call. The kind is set before each call because the call reads it from the static member.
TEST_F(text_script_fixture, the_shortage_notice_follows_the_language_and_the_shortage) {
  start("GERMANY");
  engine::ui_text& notice = *texts->blacksmith_no_cost;
  text_script::blacksmith_no_cost_what = 1;
  texts->blacksmith_no_cost_text_view();
  EXPECT_EQ(notice.text(), "Eisen ist nicht genug!");
  text_script::blacksmith_no_cost_what = 2;
  texts->blacksmith_no_cost_text_view();
  EXPECT_EQ(notice.text(), "Nicht genug Schmuck!");
  // Any other kind writes nothing, so the notice keeps the text of the last shortage.
  for (const int other : {0, 3, -1}) {
    text_script::blacksmith_no_cost_what = other;
    texts->blacksmith_no_cost_text_view();
    EXPECT_EQ(notice.text(), "Nicht genug Schmuck!");
  }
  texts->text_poland_set();
  text_script::blacksmith_no_cost_what = 1;
  texts->blacksmith_no_cost_text_view();
  EXPECT_EQ(notice.text(), "Za mało  żelaza!");
}

TEST_F(text_script_fixture, an_unknown_field_or_row_is_refused) {
  start("ENGLISH");
  // Begins after start, so the capture holds just the lines the refused bindings log.
  engine::logger::capture log;
  engine::ui_text loose;
  EXPECT_FALSE(texts->bind_interface_text("no_such_text", loose));
  EXPECT_TRUE(log.contains(engine::log_level::error, "no_such_text"));
  // The row count is the first index that is out of range, and the error names that number.
  const std::size_t past = localization::interface_text_rows().size();
  EXPECT_FALSE(texts->bind_interface_text(past, loose));
  EXPECT_TRUE(log.contains(engine::log_level::error, "no interface text row " + std::to_string(past)));
  // A row is bound by its place as it is by its field.
  const std::size_t last = past - 1;
  // The fixture has already bound this row, so a second binding replaces the first. The manager
  // keeps the address of the label, as the next check shows, so loose must live as long as the row
  // is used.
  EXPECT_TRUE(texts->bind_interface_text(last, loose));
  EXPECT_EQ(texts->interface_text(localization::interface_text_rows()[last].field), &loose);
}

}  // namespace
