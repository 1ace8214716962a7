/*
 * Builds the play scene without a display and checks what its texts, flags and banner show after
 * language switches, taps and stage changes. The fixture fills the store, starts the scene and
 * keeps a pointer to its text_script; the tests then call that object's routines or queue clicks,
 * step frames and read labels back by object name. The current language lives in the static
 * text_script::language_string, which the fixture's tests share, so it is cleared before each of
 * them. A switch routine has written its interface rows by the time it returns, while the
 * navigation, unlock and random appearance panels are given one frame to follow the code. Banner
 * tests read two step values: 1 while a row slides in, below 1 while it slides out, 2 at rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/texts_scene_parts.h"
#include "core/headless_game.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/NavigationLocalization.h"
#include "localization/RandomAppearanceLocalization.h"
#include "localization/UnlockRequirementsLocalization.h"
#include "localization/interface_text_rows.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

using localization::language_code;
using localization::text_script;
using localization::text_table;

// The play scene as the game builds it, on a store that holds a language code and a finished prologue.
class texts_scene : public ::testing::Test {
 protected:
  // language_string is static and outlives the fixture, so without this a test would begin with
  // the code the previous one left there.
  void SetUp() override { text_script::language_string.clear(); }

  // The store must be filled before start_play, so that the scene finds the language and the
  // prologue state as it starts. An empty stored_code leaves LANGUAGE_STRING unwritten instead of
  // storing an empty value. texts is null until this has run, so a test calls start before it
  // touches texts.
  void start(std::string_view stored_code = "ENGLISH", bool prologue_done = true) {
    if (!stored_code.empty()) {
      game.store().set_string("LANGUAGE_STRING", stored_code);
    }
    if (prologue_done) {
      game.store_prologue_done();
    }
    game.start_play();
    texts = &game.find<text_script>();
  }

  // Looks the object up by name on every call, so it reads the text as it is now. The component is
  // dereferenced unchecked: the name must belong to an object that carries a ui_text.
  std::string label(std::string_view object) {
    return game.object(object).get_component<engine::ui_text>()->text();
  }
  // Returns the 1-based number of the lit flag, or 0 when none is lit: flag_image_names[8] lit
  // gives 9. A second lit flag fails the EXPECT but does not stop the scan, so the later one is
  // returned.
  int lit_flag() {
    int lit = 0;
    for (int i = 0; i < 14; ++i) {
      if (game.object(text_script::flag_image_names[i]).get_component<engine::ui_image>()->sprite() ==
          "language_flag_select") {
        EXPECT_EQ(lit, 0) << "two flags lit";
        lit = i + 1;
      }
    }
    return lit;
  }
  // Local x of a banner row, relative to its parent; the slide tests compare it between frames and
  // with stage_view_rest_x.
  float row_x(std::string_view row) { return game.object(row).transform().local_position().x; }

  headless_game game;
  text_script* texts = nullptr;
};

TEST_F(texts_scene, the_play_scene_binds_every_text_flag_and_panel_label) {
  // The capture has to exist before start, because binding errors are logged while the scene is
  // being built.
  engine::logger::capture log;
  start();
  for (const engine::log_line& line : log.lines()) {
    EXPECT_NE(line.level, engine::log_level::error) << line.text;
  }
  EXPECT_TRUE(texts->unbound_interface_texts().empty());
  EXPECT_TRUE(texts->missing_links().empty());
  EXPECT_TRUE(game.find<localization::NavigationLocalization>().unbound_labels().empty());
  EXPECT_TRUE(game.find<localization::UnlockRequirementsLocalization>().unbound_labels().empty());
  EXPECT_TRUE(game.find<localization::RandomAppearanceLocalization>().unbound_labels().empty());
  EXPECT_EQ(label("text_auto"), "Auto");
  EXPECT_EQ(lit_flag(), 1);
}

// Needs a scene built wrongly on purpose, so it makes its own runtime instead of using the
// fixture. It also needs a suite name of its own, as GoogleTest does not allow TEST and TEST_F in
// one suite.
TEST(texts_scene_parts, a_link_missing_from_the_scene_is_reported_when_it_is_built) {
  // The errors provoked here are expected and would only clutter the test output. The switch is
  // global to the logger, hence it is turned on again at the end; the checks in between are
  // EXPECTs, which do not leave the test early.
  engine::logger::set_stderr_enabled(false);
  engine::runtime rt;
  game_state state;
  rt.scenes().register_scene("play", [&state](engine::scene& s) {
    s.create_object("text_manager").add_component<text_script>();
    app::build_texts_objects(s);
    // The renames sit between building and binding: the objects exist, but a lookup by their old
    // names finds nothing. Done after bind_texts_links they would come too late to leave a link
    // unset.
    s.find("stage_name_obj")->set_name("renamed");
    s.find("Shop_Title")->set_name("renamed too");
    app::bind_texts_links(s, state);
  });
  engine::logger::capture log;
  rt.scenes().load_now("play");
  EXPECT_TRUE(log.contains(engine::log_level::error, "text_manager: link stage_name_obj is not set"));
  EXPECT_TRUE(
      log.contains(engine::log_level::error, "text_manager: link artifact_pop_treasure_script is not set"));
  EXPECT_TRUE(
      log.contains(engine::log_level::error, "UnlockRequirementsLocalization: link Shop_Title is not set"));
  // The counter-check: stage_num_obj kept its name, so its link must not be reported along with
  // the others.
  EXPECT_FALSE(log.contains("link stage_num_obj"));
  engine::logger::set_stderr_enabled(true);
}

// Switching to any code: its flag lit, every row it has a text for written, every other literal left as
// it was, every copy showing its source.
TEST_F(texts_scene, each_switch_lights_its_flag_and_writes_what_its_language_has) {
  start();
  struct switch_case {
    void (text_script::*routine)();
    language_code code;
    int flag;
  };
  // The flag column holds lit_flag's 1-based numbers. There are 15 languages but 14 flags, so
  // Egypt shares flag 1 with English. It follows Turkey, flag 13, which means flag 1 has to be lit
  // anew and 13 put out for its case to pass.
  const switch_case cases[] = {
      {&text_script::text_korea_set, language_code::korea, 2},
      {&text_script::text_english_set, language_code::english, 1},
      {&text_script::text_japan_set, language_code::japan, 9},
      {&text_script::text_rusia_set, language_code::rusia, 3},
      {&text_script::text_taiwan_set, language_code::taiwan, 8},
      {&text_script::text_china_set, language_code::china, 7},
      {&text_script::text_poland_set, language_code::poland, 10},
      {&text_script::text_italy_set, language_code::italy, 6},
      {&text_script::text_france_set, language_code::france, 5},
      {&text_script::text_germany_set, language_code::germany, 4},
      {&text_script::text_portugal_set, language_code::portugal, 12},
      {&text_script::text_indonesia_set, language_code::indonesia, 14},
      {&text_script::text_spain_set, language_code::spain, 11},
      {&text_script::text_turkey_set, language_code::turkey, 13},
      {&text_script::text_egypt_set, language_code::egypt, 1},
  };
  const auto rows = localization::interface_text_rows();
  for (const switch_case& c : cases) {
    const std::string_view name = localization::language_code_name(c.code);
    std::vector<std::string> before;
    // Taken afresh before every switch, because a row the new language has no text for keeps what
    // the previous language left, which need not be English.
    for (const localization::interface_text_row& row : rows) {
      before.push_back(texts->interface_text(row.field)->text());
    }
    text_script& manager = *texts;
    (manager.*c.routine)();
    EXPECT_EQ(text_script::language_string, name);
    EXPECT_EQ(lit_flag(), c.flag) << name;
    const text_table& table = text_table::of_language(c.code);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const engine::ui_text& shown = *texts->interface_text(rows[i].field);
      // A row falls into one of three cases. A copy is compared with the row it copies, whatever
      // that shows; a row with a literal in the table must show it in the language's writing
      // system; a row with neither must be unchanged. Copies are tested first, so a table entry
      // under a copy's own key is not consulted.
      if (!rows[i].copy_of.empty()) {
        EXPECT_EQ(shown.text(), texts->interface_text(rows[i].copy_of)->text())
            << name << " " << rows[i].field;
      } else if (const auto literal = table.find(localization::interface_text_key(rows[i].field))) {
        EXPECT_EQ(shown.text(), *literal) << name << " " << rows[i].field;
        EXPECT_EQ(shown.script(), localization::writing_system_of(c.code)) << name << " " << rows[i].field;
      } else {
        EXPECT_EQ(shown.text(), before[i]) << name << " " << rows[i].field;
      }
    }
  }
}

TEST_F(texts_scene, a_language_switch_rewrites_each_row_and_its_copies) {
  start();
  // Korean goes first so that the German texts below have to replace something other than the
  // English the scene started with.
  texts->text_korea_set();
  EXPECT_EQ(label("armor_use_text_0"), "착용");
  texts->text_germany_set();
  EXPECT_EQ(label("shop_ad_atk_info_text"), "HP X2, ATK X2\nFür 10 Minuten");
  EXPECT_EQ(label("armor_use_text_0"), "Anlegen");
  EXPECT_EQ(label("armor_use_text_17"), "Anlegen");
  EXPECT_EQ(label("text_auto"), "Auto");
  // use_lv_no is a string held by text_script, not a label in the scene, so a switch has to
  // refresh it as well. The blank at its end is part of the expected value.
  EXPECT_EQ(texts->use_lv_no, "Spielerlevel zu niedrig!! Lv : ");
  texts->text_poland_set();
  EXPECT_EQ(texts->use_lv_no, "Poziom jest zaniski! Wymagany: ");
  EXPECT_EQ(label("lilith_artifact_info_2"), "zwiększona o +1/s");
  EXPECT_EQ(text_script::king_sword_name, "Miecz Króla Demonów");
}

// Each language's switch writes the merchant's screen from that language's own rows: his notice, and the
// name and info line of his items.
TEST_F(texts_scene, each_language_switch_writes_the_merchant_screen_in_that_language) {
  start();
  // Lambdas without captures convert to plain function pointers, which lets the table hold each
  // switch next to its code. English comes last, so it is checked as a switch away from Arabic and
  // not merely as the starting state.
  const std::pair<void (*)(text_script&), language_code> switches[] = {
      {[](text_script& t) { t.text_korea_set(); }, language_code::korea},
      {[](text_script& t) { t.text_rusia_set(); }, language_code::rusia},
      {[](text_script& t) { t.text_germany_set(); }, language_code::germany},
      {[](text_script& t) { t.text_france_set(); }, language_code::france},
      {[](text_script& t) { t.text_italy_set(); }, language_code::italy},
      {[](text_script& t) { t.text_china_set(); }, language_code::china},
      {[](text_script& t) { t.text_taiwan_set(); }, language_code::taiwan},
      {[](text_script& t) { t.text_japan_set(); }, language_code::japan},
      {[](text_script& t) { t.text_poland_set(); }, language_code::poland},
      {[](text_script& t) { t.text_spain_set(); }, language_code::spain},
      {[](text_script& t) { t.text_portugal_set(); }, language_code::portugal},
      {[](text_script& t) { t.text_turkey_set(); }, language_code::turkey},
      {[](text_script& t) { t.text_indonesia_set(); }, language_code::indonesia},
      {[](text_script& t) { t.text_egypt_set(); }, language_code::egypt},
      {[](text_script& t) { t.text_english_set(); }, language_code::english},
  };
  for (const auto& [set, code] : switches) {
    const std::string_view name = localization::language_code_name(code);
    set(*texts);
    const text_table& rows = text_table::of_language(code);
    // A key missing from the table turns into "(none)", so the comparison fails visibly unless the
    // label happens to read just that.
    EXPECT_EQ(label("dark_text_2"), rows.find("dark_shop_text_2").value_or("(none)")) << name;
    // The first, a middle and the last item stand for the fifteen. Object and key names differ:
    // for 7, the label dark_item_7_name is compared with the key dark_shop_item_7_name.
    for (const int n : {1, 7, 15}) {
      const std::string item = "dark_item_" + std::to_string(n);
      const std::string row = "dark_shop_item_" + std::to_string(n);
      EXPECT_EQ(label(item + "_name"), rows.find(row + "_name").value_or("(none)")) << name << " " << n;
      EXPECT_EQ(label(item + "_info"), rows.find(row + "_info").value_or("(none)")) << name << " " << n;
      EXPECT_EQ(game.object(item + "_name").get_component<engine::ui_text>()->script(),
                localization::writing_system_of(code))
          << name << " " << n;
    }
  }
}

// Started under Arabic, the merchant's screen reads Arabic: its notices, every item's name and info line,
// and the buy label on every row.
TEST_F(texts_scene, started_under_arabic_the_merchant_screen_is_written_in_arabic) {
  // No switch routine is called here: the Arabic texts must come from the stored code alone, as
  // the scene starts.
  start("EGYPT");
  EXPECT_EQ(label("dark_text_2"), "لا يوجد تاجر مظلم في البلدة!");
  EXPECT_EQ(label("dark_item_7_name"), "مخلب التنين");
  // Row 1 supplies the reference for the buy label. It must not be empty, or fifteen blank buttons
  // would agree with each other and pass.
  const std::string buy = label("dark_item_1_btn");
  EXPECT_FALSE(buy.empty());
  for (int n = 1; n <= 15; ++n) {
    const std::string row = "dark_item_" + std::to_string(n);
    // One of the four lead bytes anywhere is enough, so digits and Latin letters may stand beside
    // the Arabic. In UTF-8 these values never occur as continuation bytes, so another script's
    // letters cannot match halfway through.
    const engine::ui_text& name = *game.object(row + "_name").get_component<engine::ui_text>();
    // Arabic letters are two bytes led by 0xD8..0xDB.
    EXPECT_NE(name.text().find_first_of("\xD8\xD9\xDA\xDB"), std::string::npos) << n << ": " << name.text();
    EXPECT_EQ(name.script(), engine::writing_system::arabic) << n;
    // Some info lines hold only a stat and its number.
    const engine::ui_text& info = *game.object(row + "_info").get_component<engine::ui_text>();
    EXPECT_FALSE(info.text().empty()) << n;
    EXPECT_EQ(info.script(), engine::writing_system::arabic) << n;
    EXPECT_EQ(label(row + "_btn"), buy) << n;
  }
  EXPECT_FALSE(label("dark_no_500_text").empty());
}

// Flags 4 to 14 change the language on the first tap; the pop-up keeps the chosen language's question.
TEST_F(texts_scene, every_pop_up_flag_switches_at_once_with_its_own_question) {
  start();
  struct pop_case {
    std::string_view flag;
    std::string_view code;
    std::string_view question;
    std::string_view yes;
    std::string_view no;
  };
  // Order matters: the loop counts n up from 4 as it goes, so the rows must stand in flag order,
  // from German at 4 to Indonesian at 14.
  const pop_case cases[] = {
      {"btn_german_Image", "GERMANY", "Die Übersetzung ist noch nicht perfekt.\nWillst du wechseln?", "Ja.",
       "Nein."},
      {"btn_france_Image", "FRANCE", "La traduction n'est pas encore parfaite.\nVoulez-vous changer?", "Oui",
       "Non"},
      {"btn_italy_Image", "ITALY", "La traduzione non è ancora perfetta.\nVuoi cambiare?", "Sì.", "No."},
      {"btn_china_Image", "CHINA", "翻译并不完美。\n你想切换吗？", "是", "号"},
      {"btn_taiwan_Image", "TAIWAN", "翻譯並不完美。\n你想切換嗎？", "是", "號"},
      {"btn_japan_Image", "JAPAN", "まだ翻訳が完璧ではない。\nそれでも切り替えますか？", "はい。",
       "いいえ。"},
      {"btn_poland_Image", "POLAND", "Tłumaczenie nie jest jeszcze doskonałe.\nCzy chcesz się przełączyć?",
       "Tak", "Nie"},
      {"btn_spain_Image", "SPAIN", "La traducción aún no es perfecta.\n¿Quieres cambiar?", "Sí", "No"},
      {"btn_portugal_Image", "PORTUGAL", "A tradução ainda não é perfeita.\nVocê quer mudar?", "Sim", "Não"},
      {"btn_turky_Image", "TURKEY", "Çeviri henüz mükemmel değil.\nGeçmek ister misin", "Evet", "Hayır"},
      {"btn_indonesia_Image", "INDONESIA", "Terjemahan belum sempurna.\nApakah Anda ingin beralih?", "Ya",
       "Tidak"},
  };
  game.object("language_panel").set_active(true);
  int n = 4;
  for (const pop_case& c : cases) {
    // Opened again for each flag, so that finding it inactive after the tap shows that this tap
    // closed it.
    game.object("language_set_pop").set_active(true);
    // The click is only queued here; the frame stepped next is what delivers it to the control.
    game.runtime.input().click_named(std::string(c.flag));
    game.step_frames(1);
    EXPECT_EQ(text_script::language_string, c.code);
    EXPECT_EQ(lit_flag(), n);
    EXPECT_EQ(texts->language_set_pop_select_int, n);
    EXPECT_FALSE(game.object("language_set_pop").active_self()) << c.code;
    EXPECT_EQ(label("language_set_pop_text"), c.question);
    EXPECT_EQ(label("language_set_pop_text_yes"), c.yes);
    EXPECT_EQ(label("language_set_pop_text_no"), c.no);
    ++n;
  }
  // The first three flags switch directly, Arabic through its own control.
  for (const auto& [control, code] :
       {std::pair{"btn_korea_Image", "KOREA"}, std::pair{"btn_egypt", "EGYPT"},
        std::pair{"btn_rusia_Image", "RUSIA"}, std::pair{"btn_english_Image", "ENGLISH"}}) {
    game.runtime.input().click_named(control);
    game.step_frames(1);
    EXPECT_EQ(text_script::language_string, code);
  }
  // Still 14, from Indonesian, the last pop-up flag tapped: the four direct switches above leave
  // the pop-up's selection alone.
  EXPECT_EQ(texts->language_set_pop_select_int, 14);
}

TEST_F(texts_scene, the_counter_reads_the_stage_and_wave_or_the_prologue) {
  start();
  EXPECT_EQ(label("stage_num_text"), "STAGE 1 - 1");
  game.state.stage_num = 12;
  game.state.stage_sub_num = 3;
  texts->stage_num_set();
  EXPECT_EQ(label("stage_num_text"), "STAGE 12 - 3");
  // The stage numbers still hold 12 and 3, so PROLOGUE shows that intro_chk takes precedence over
  // them.
  game.state.intro_chk = 99;
  texts->stage_num_set();
  EXPECT_EQ(label("stage_num_text"), "PROLOGUE");
}

TEST_F(texts_scene, the_banner_of_a_later_wave_shows_the_number_only) {
  start();
  game.state.stage_num = 12;
  game.state.stage_sub_num = 3;
  // A leftover title makes the check below meaningful: the call itself has to blank it for wave 3.
  texts->stage_name->set_text("left from before");
  texts->stage_text_view();
  EXPECT_EQ(texts->stage_num->text(), "STAGE 12 - 3");
  EXPECT_EQ(texts->stage_name->text(), "");
  // Right after the call only the number row is moving in. The title row is still at rest and
  // starts about 0.2 seconds later.
  EXPECT_EQ(texts->stage_view_ani_step, 1.0f);
  EXPECT_EQ(texts->stage_view_ani_step_2, 2.0f);
}

TEST_F(texts_scene, during_the_prologue_counter_and_banner_read_prologue) {
  // Without the stored prologue mark the scene starts in the prologue, so the counter reads it
  // before any call, and the banner follows when it is shown.
  start("ENGLISH", false);
  EXPECT_EQ(label("stage_num_text"), "PROLOGUE");
  texts->stage_text_view();
  EXPECT_EQ(texts->stage_num->text(), "PROLOGUE");
}

// When each motion change happens, in seconds after the banner starts: title in, number out, title out,
// rest. Each wait may end up to one frame late, so the n-th change may lag by n frames.
TEST_F(texts_scene, the_banner_slides_in_and_out_on_time) {
  start();
  // The four times follow the order title in, number out, title out, rest. Wave 1 keeps the number
  // in view half a second longer, 1.7 against 1.2, which moves the later changes by the same
  // amount; the gaps after it stay 0.2 and 1.0.
  for (const auto& [wave, expected] :
       {std::pair{1, std::array{0.2, 1.7, 1.9, 2.9}}, std::pair{2, std::array{0.2, 1.2, 1.4, 2.4}},
        std::pair{4, std::array{0.2, 1.2, 1.4, 2.4}}}) {
    game.state.stage_sub_num = wave;
    const double begin = game.runtime.time().time();
    texts->stage_text_view();
    // -1 marks a change not seen yet. If the five-second limit ends the loop first, the value
    // stays negative and fails the lower bound below.
    std::array<double, 4> seen{-1, -1, -1, -1};
    std::vector<float> out_steps;
    float last_x = row_x("stage_num_obj");
    while (seen[3] < 0 && game.runtime.time().time() - begin < 5) {
      game.step_frames(1);
      const double at = game.runtime.time().time() - begin;
      const float x = row_x("stage_num_obj");
      // Read before this frame can set seen[1], so the frame in which the slide-out is first
      // noticed is not measured. The three recorded steps start with the frame after it.
      const bool was_sliding_out = seen[1] >= 0;
      if (seen[0] < 0 && texts->stage_view_ani_step_2 == 1.0f) {
        seen[0] = at;
      }
      if (seen[1] < 0 && texts->stage_view_ani_step < 1.0f) {
        seen[1] = at;
        EXPECT_LT(std::abs(last_x), 100.0f) << "the number row has come in";
      }
      if (was_sliding_out && out_steps.size() < 3) {
        out_steps.push_back(x - last_x);
      }
      if (seen[2] < 0 && texts->stage_view_ani_step_2 < 1.0f) {
        seen[2] = at;
      }
      // Both rows must be at 2. This cannot hold on the first frames, when the title still rests,
      // because the number row is already at 1.
      if (seen[3] < 0 && texts->stage_view_ani_step == 2.0f && texts->stage_view_ani_step_2 == 2.0f) {
        seen[3] = at;
      }
      last_x = x;
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_GE(seen[i], expected[i] - 1e-6) << "wave " << wave << " change " << i;
      // The allowance grows with the number of waits passed: for wave 1 the rest, i = 3, may come
      // between 2.9 seconds and 2.9 plus four frames. 1e-6 absorbs rounding in the summed frame
      // times.
      EXPECT_LE(seen[i], expected[i] + static_cast<double>(i + 1) * headless_game::frame + 1e-6)
          << "wave " << wave << " change " << i;
    }
    // The slide-out speeds up by one unit a frame.
    ASSERT_EQ(out_steps.size(), 3u) << "wave " << wave;
    // Expects moves of -1, -2 and -3 on the three frames, to the left and each one unit longer
    // than the last.
    for (std::size_t i = 0; i < out_steps.size(); ++i) {
      EXPECT_NEAR(out_steps[i], -static_cast<float>(i + 1), 1e-3f) << "wave " << wave;
    }
    // The step values reach 2 first; one more frame is allowed before both rows must stand exactly
    // at the rest position.
    game.step_frames(1);
    EXPECT_EQ(row_x("stage_num_obj"), text_script::stage_view_rest_x);
    EXPECT_EQ(row_x("stage_name_obj"), text_script::stage_view_rest_x);
  }
}

TEST_F(texts_scene, at_time_scale_zero_a_slide_in_stands_still_and_a_slide_out_goes_on) {
  start();
  game.state.stage_sub_num = 1;
  texts->stage_text_view();
  game.step_frames(3);
  game.runtime.time().set_time_scale(0.0f);
  const float held = row_x("stage_num_obj");
  // Two more seconds would carry wave 1 past its slide-out at 1.7. The step staying at 1 shows
  // that the wait is held by the time scale, as well as the movement.
  game.step_seconds(2);
  EXPECT_EQ(row_x("stage_num_obj"), held);
  EXPECT_EQ(texts->stage_view_ani_step, 1.0f);

  // Puts the number row into its slide-out by hand, since the wait that would do it is stopped.
  // Three frames then move it 1 + 2 + 3 = 6 units left, time scale or not.
  texts->stage_view_ani_step = 0;
  game.step_frames(3);
  EXPECT_EQ(row_x("stage_num_obj"), held - 6.0f);
}

TEST_F(texts_scene, the_boss_wave_leaves_the_banner_at_rest) {
  start();
  game.state.stage_num = 12;
  // Wave 5 starts no banner: both steps stay at 2 through a second in which another wave's title
  // would have begun at 0.2. The counter is still written as usual.
  game.state.stage_sub_num = 5;
  texts->stage_text_view();
  texts->stage_num_set();
  game.step_seconds(1);
  EXPECT_EQ(texts->stage_view_ani_step, 2.0f);
  EXPECT_EQ(texts->stage_view_ani_step_2, 2.0f);
  EXPECT_EQ(row_x("stage_num_obj"), text_script::stage_view_rest_x);
  EXPECT_EQ(label("stage_num_text"), "STAGE 12 - 5");
}

TEST_F(texts_scene, a_second_banner_over_a_running_one_ends_at_rest_after_the_later_one) {
  start();
  game.state.stage_sub_num = 2;
  texts->stage_text_view();
  // For wave 2 the rest comes 2.4 seconds after a start. The first banner would end at 2.4 and the
  // second, begun at 1.0, at 3.4. So at 3.0 the rows must not both rest, although the first one's
  // time is over, and at 3.5 they must, with 0.1 seconds left for late frames.
  game.step_seconds(1);
  texts->stage_text_view();
  game.step_seconds(2.0);
  EXPECT_FALSE(texts->stage_view_ani_step == 2.0f && texts->stage_view_ani_step_2 == 2.0f);
  game.step_seconds(0.5);
  EXPECT_EQ(texts->stage_view_ani_step, 2.0f);
  EXPECT_EQ(texts->stage_view_ani_step_2, 2.0f);
}

// The panels pick up a switch by the end of the next frame; rows a language has no text for yet, and
// codes that are not one of the 15, show English.
TEST_F(texts_scene, the_panels_follow_the_current_code_within_a_frame) {
  start();
  EXPECT_EQ(label("Go_Home_Or_Continue_Text"), "Go home or continue?");
  EXPECT_EQ(label("Blacksmith_One_Text"), "Blacksmith");
  EXPECT_EQ(label("Blacksmith_Two_Text"), "Blacksmith");
  EXPECT_EQ(label("CloseText13"), "Close");
  EXPECT_EQ(label("DailyBonus"), "Daily Bonus");
  EXPECT_EQ(label("Shop_Requirement"), "Stage 6 required");
  EXPECT_EQ(label("Item_Description"), "Reach stage 4 to unlock the item");
  EXPECT_EQ(label("Summon_Continue"), "CONTINUE");
  EXPECT_EQ(label("Stage_Completion_Text"), "Complete stage 351 to randomly appear!");

  texts->text_korea_set();
  game.step_frames(1);
  // The two continue labels have separate texts, 계속하기 and 계속, so mixing up their keys would show
  // here.
  EXPECT_EQ(label("Continue_Text"), "계속하기");
  EXPECT_EQ(label("AutoplayContinueButtonText"), "계속");
  EXPECT_EQ(label("DungeonDes"), "던전에서는 보석이 드랍되며,보스 클리어시 골드 상자를 획득합니다.");
  EXPECT_EQ(game.object("Continue_Text").get_component<engine::ui_text>()->script(),
            engine::writing_system::korean);
  EXPECT_EQ(label("Home_Text"), "홈");

  texts->text_germany_set();
  game.step_frames(1);
  EXPECT_EQ(label("Continue_Text"), "Weitermachen");
  EXPECT_EQ(label("AutoplayContinueButtonText"), "Weiter");
  EXPECT_EQ(label("Shop_Requirement"), "Stufe 6 erforderlich");
  EXPECT_EQ(label("Shop_Title"), "LADEN");

  texts->text_taiwan_set();
  game.step_frames(1);
  EXPECT_EQ(label("Dark_Merchant_Title"), "暗黑商人");

  for (const char* other : {"english", "", "KLINGON"}) {
    // Set directly, without a switch routine, so the panels must read the code themselves. On the
    // first pass they still show Taiwan's texts, and 暗黑商人 has to turn back into Dark Merchant.
    text_script::language_string = other;
    game.step_frames(1);
    EXPECT_EQ(label("Continue_Text"), "Continue") << other;
    EXPECT_EQ(label("Dark_Merchant_Title"), "Dark Merchant") << other;
    EXPECT_EQ(label("Shop_Requirement"), "Stage 6 required") << other;
  }
}

TEST_F(texts_scene, an_unset_navigation_label_is_skipped_and_the_rest_written) {
  start();
  auto& navigation = game.find<localization::NavigationLocalization>();
  // Only the panel's link is cleared; the object and its text stay in the scene and can still be
  // read by name. A null link must neither stop the update nor keep the labels checked below from
  // being written.
  navigation.Summon_Two_Text = nullptr;
  game.object("Summon_Two_Text").get_component<engine::ui_text>()->set_text("as built");
  texts->text_korea_set();
  game.step_frames(1);
  EXPECT_EQ(label("Summon_Two_Text"), "as built");
  EXPECT_EQ(label("Continue_Text"), "계속하기");
  EXPECT_EQ(label("DungeonDes"), "던전에서는 보석이 드랍되며,보스 클리어시 골드 상자를 획득합니다.");
}

}  // namespace

// The relabelling panels write only on a change, yet a label written over by anyone is put right at the
// next frame, and a code stored by no switch reaches them within a frame.
TEST_F(texts_scene, relabelling_panels_put_back_a_label_written_over_and_follow_a_bare_code) {
  start();
  const text_table& english = text_table::of_language(language_code::english);
  const text_table& korean = text_table::of_language(language_code::korea);
  // Pairs each object with its table key, with at least one label from each of the three panels,
  // as the key prefixes navigation, unlock and random_appearance show.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Continue_Text", "navigation_continue_text"},
      {"DailyBonus", "navigation_daily_bonus"},
      {"Shop_Title", "unlock_shop_title"},
      {"Summon_Continue", "unlock_summon_continue"},
      {"Dark_Merchant_Title", "random_appearance_dark_merchant_title"},
  };
  // Lets the panels finish their first writing, so that the overwrite below meets a panel that has
  // nothing of its own left to change.
  game.step_frames(2);
  for (const auto& [object, key] : cases) {
    EXPECT_EQ(label(object), english.get(key, "")) << object;
    // The language stays the same, so a panel that watched only the code would miss this; it has
    // to notice that the label no longer shows its text.
    game.object(object).get_component<engine::ui_text>()->set_text("written over");
    game.step_frames(1);
    EXPECT_EQ(label(object), english.get(key, "")) << object;
  }
  text_script::language_string = "KOREA";
  game.step_frames(1);
  for (const auto& [object, key] : cases) {
    EXPECT_EQ(label(object), korean.get(key, "")) << object;
  }
}

// A panel's link pointed at another label mid-game is written at the next frame, though no label changed.
TEST_F(texts_scene, a_relabelling_panel_writes_a_label_its_link_was_moved_to) {
  start();
  game.step_frames(2);
  const text_table& english = text_table::of_language(language_code::english);
  // The new label is kept by reference because its object already carries a ui_text, and a lookup
  // by name need not return this one.
  engine::ui_text& spare = game.object("Summon_Two_Text").add_component<engine::ui_text>();
  spare.set_text("spare");
  // Neither the language nor the old label changes, so the moved link is the only thing that can
  // make the panel write.
  game.find<localization::NavigationLocalization>().Continue_Text = &spare;
  game.step_frames(1);
  EXPECT_EQ(spare.text(), english.get("navigation_continue_text", ""));
}
