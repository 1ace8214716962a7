/*
 * Checks the names the text manager hands out for stages, weapons, armor and unfinished weapons,
 * then the language tables they come from. The fixture tests set a language and a number, call one
 * method and compare a static string, a member or the title label with a literal. The table tests
 * build one list of expected keys and hold it against the language files in both directions, so
 * neither a gap nor a stray key goes unnoticed. A last test runs a headless game to see that a
 * loot box shows the same armor names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/logger.h"
#include "engine/rich_text.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "loot/gold_get_script.h"

namespace {

using localization::language_code;
using localization::text_script;

// The text manager on its own, with the game state its tables read and the banner's title row.
class name_texts : public ::testing::Test {
 protected:
  // The language and the two sword strings are static and survive a test, so they are reset here;
  // one test below sets the king's sword name and would otherwise affect others. The title label
  // belongs to the fixture and the manager writes to it through a pointer.
  void SetUp() override {
    text_script::language_string = "ENGLISH";
    text_script::king_sword_name.clear();
    text_script::sword_name_string.clear();
    texts.state = &state;
    texts.stage_name = &title;
  }

  void use(std::string_view code) { text_script::language_string = std::string(code); }
  // Both state fields are written on each call, so leaving out the progress means 0 and not the
  // value of the call before. The language must be chosen beforehand, because the title is
  // composed within this call.
  const std::string& title_of(int stage, int progress = 0) {
    state.stage_num = stage;
    state.event_ok_count = progress;
    texts.stage_name_language_set();
    return title.text();
  }

  game_state state;
  text_script texts;
  engine::ui_text title;
};

TEST_F(name_texts, stage_titles_follow_their_gates) {
  struct title_case {
    int stage;
    int progress;
    int fourth_pet;
    const char* title;
  };
  // Most gated titles show while progress is below a limit: stage 2 shows at 1 and is blank at 2,
  // stage 310 turns blank at 315 and stage 320 at 330. Stage 501 shows even at 900, and stage 1000
  // depends on the fourth pet's level, not on progress. The rows sit on both sides of each limit
  // to catch an off-by-one.
  const title_case cases[] = {
      {2, 1, 0, "Save the forest!"},
      {2, 2, 0, ""},
      {310, 314, 0, "You're alive because of me."},
      {310, 315, 0, ""},
      {320, 329, 0, "Please let me know your name!"},
      {320, 330, 0, ""},
      {501, 0, 0, "The unknown world ..."},
      {501, 900, 0, "The unknown world ..."},
      {502, 0, 0, ""},
      {1000, 900, 0, "Ancient existence"},
      {1000, 0, 1, ""},
      {7, 0, 0, ""},
      {315, 0, 0, ""},
      {330, 0, 0, ""},
      {0, 0, 0, ""},
      {-3, 0, 0, ""},
      // After a rebirth with every scene played the first title still shows.
      {1, 500, 0, "The beginning of a new tale!"},
      {500, 499, 0, "A final battle!"},
      {500, 500, 0, ""},
  };
  for (const title_case& c : cases) {
    // The label is filled first, so a row that expects a blank title proves the method cleared it
    // and didn't just leave it alone.
    title.set_text("stale");
    state.pet_4_level = c.fourth_pet;
    EXPECT_EQ(title_of(c.stage, c.progress), c.title) << "stage " << c.stage << " progress " << c.progress;
  }
}

TEST_F(name_texts, an_unknown_code_leaves_a_title_but_still_empties_an_untitled_stage) {
  // Codes must match exactly: lower case or a trailing space is enough to miss. Stage 2 has a
  // title but no text can be found, so the label keeps its content; stage 7 has no title at all
  // and is blanked before the language matters. The label is refilled each round because stage 7
  // empties it.
  for (const char* code : {"", "english", "ENGLISH "}) {
    use(code);
    title.set_text("kept");
    EXPECT_EQ(title_of(2), "kept") << code;
    EXPECT_EQ(title_of(7), "") << code;
  }
}

TEST_F(name_texts, stages_1_and_500_in_every_language) {
  // The rows follow the order of all_language_codes, since the loop pairs them by index. A new or
  // moved language needs its row at the same position here.
  const std::pair<const char*, const char*> expected[] = {
      {"새로운 모험의 시작!", "최후의 결전!"},
      {"The beginning of a new tale!", "A final battle!"},
      {"新たな冒険の始まり！", "最後の決戦"},
      {"Начало нового приключения!", "Последняя битва"},
      {"一個新的冒險的開始！", "最後的戰鬥"},
      {"一个新的冒险的开始！", "最后的战斗"},
      {"Początek nowej przygody!", "Ostateczna potyczka!"},
      {"L'inizio di una nuova avventura!", "Una battaglia finale"},
      {"Le début d'une nouvelle aventure!", "Une bataille finale"},
      {"Der Beginn eines neuen Abenteuers!", "Eine letzte Schlacht"},
      {"O início de uma nova aventura!", "Uma batalha final"},
      {"Awal dari sebuah petualangan baru!", "Pertarungan terakhir"},
      {"¡El comienzo de una nueva aventura!", "Una batalla final"},
      {"Yeni bir maceranın başlangıcı!", "Son savaş"},
      {"بداية مغامرة جديدة!", "معركة نهائية"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const language_code code = localization::all_language_codes[i];
    use(localization::language_code_name(code));
    EXPECT_EQ(title_of(1), expected[i].first) << localization::language_code_name(code);
    // Setting a title also sets the label's writing system, so this has to come after title_of.
    // Stage 500 shows below because its progress defaults to 0, under its limit of 500.
    EXPECT_EQ(title.script(), localization::writing_system_of(code));
    EXPECT_EQ(title_of(500), expected[i].second) << localization::language_code_name(code);
  }
}

TEST_F(name_texts, weapon_names) {
  texts.sword_name_chk(0);
  EXPECT_EQ(text_script::sword_name_string, "wooden sword");
  // The space at the end is part of the stored name. Trimming names would break this and the
  // "Broken" form built on it further down.
  texts.sword_name_chk(59);
  EXPECT_EQ(text_script::sword_name_string, "Axe of Demon God ");
  texts.sword_name_chk(5);
  EXPECT_EQ(text_script::sword_name_string, "Knight Sword");
  // Weapon numbers run from 0 to 71, so these are the first ones beyond each end. The name from
  // number 5 has to remain.
  for (const int outside : {-1, 72}) {
    texts.sword_name_chk(outside);
    EXPECT_EQ(text_script::sword_name_string, "Knight Sword") << outside;
  }
  use("");
  texts.sword_name_chk(1);
  EXPECT_EQ(text_script::sword_name_string, "Knight Sword");
  // The king's sword is whatever the last language switch named it, under any code.
  texts.sword_name_chk(62);
  EXPECT_EQ(text_script::sword_name_string, "");
  text_script::king_sword_name = "Demon King's Sword";
  for (const char* code : {"", "KOREA", "EGYPT"}) {
    use(code);
    // Overwritten each round so that the king's name left by the previous code cannot satisfy the
    // check. Number 62 copies king_sword_name and looks up no text, so changing the language
    // string alone doesn't translate it.
    text_script::sword_name_string = "other";
    texts.sword_name_chk(62);
    EXPECT_EQ(text_script::sword_name_string, "Demon King's Sword") << code;
  }
}

// Paired by index with all_language_codes, like the stage titles, so the order of the 15 names
// matters.
TEST_F(name_texts, weapon_61_in_every_language) {
  const char* expected[] = {"드래곤슬레이어", "Dragon Slayer",  "ドラゴンスレイヤー", "Убийца драконов",
                            "龍殺手",         "龙杀手",         "Zabójca Smoków",     "drago uccisore",
                            "Dragon tueur",   "Drachen Jäger",  "Dragão assassino",   "Naga pembunuh",
                            "Dragón asesino", "Ejderha Katili", "تنين القاتل"};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    use(localization::language_code_name(localization::all_language_codes[i]));
    texts.sword_name_chk(61);
    EXPECT_EQ(text_script::sword_name_string, expected[i]) << text_script::language_string;
  }
}

TEST_F(name_texts, armor_names_and_effect_lines) {
  struct armor_case {
    const char* code;
    int number;
    const char* name;
    const char* skill;
  };
  // Effect lines are whole texts for each language and aren't put together from parts. Armor 3
  // names HP first in English but attack first in Korean, with a space before the line break, and
  // some languages write "+ 20%" where others write "+20%". Editing one language therefore can't
  // be done by changing a shared format.
  const armor_case cases[] = {
      {"ENGLISH", 0, "Street dress", "No ability"},
      {"ENGLISH", 1, "Steel armor", "HP <color=#5CCC30>+50%</color>"},
      {"ENGLISH", 3, "Viking armor", "HP <color=#5CCC30>+40%</color>\nATK <color=#5CCC30>+40%</color>"},
      {"KOREA", 3, "바이킹 갑옷", "공격력 <color=#5CCC30>+40%</color> \n체력 <color=#5CCC30>+40%</color>"},
      {"KOREA", 8, "광전사의 갑옷",
       "피버타임 <color=#5CCC30>+1초</color>\n공격력 <color=#5CCC30>+70%</color>"},
      {"ENGLISH", 8, "Berserker Armor",
       "Fever <color=#5CCC30>+1 sec</color>\nATK <color=#5CCC30>+70%</color>"},
      {"FRANCE", 20, "Armure de Transcendance",
       "ATK <color=#5CCC30>+500%</color>,défense <color=#5CCC30>+10%</color>\nChance critique "
       "<color=#5CCC30>+ 20%</color>"},
      {"ITALY", 21, "Robin's Golden Armor",
       "ATK <color=#5CCC30>+100%</color>, difesa <color=#5CCC30>+10%</color>\nLa possibilità critica "
       "<color=#5CCC30>+20%</color>"},
      {"INDONESIA", 22, "Elisha's Knight's Armor",
       "ATK <color=#5CCC30>+300%</color>, Def <color=#5CCC30>+10%</color>\nKesempatan Kritis "
       "<color=#5CCC30>+ 20%</color>"},
      {"EGYPT", 7, "درع شيطان اللوردات",
       "الأضرار الحرجة <color=#5CCC30>+ %</color>100٪\nATK <color=#5CCC30>+100%</color>"},
      {"TAIWAN", 12, "嚮導的衣服", "治療<color=#5CCC30>+ 20%</color>\n閃電<color=#5CCC30>+ 200%</color>"},
      {"TAIWAN", 18, "聖騎士裝甲", "體力 <color=#5CCC30>+100%</color>\n治療<color=#5CCC30>+10%</color>"},
      {"TAIWAN", 2, "精英護甲", "攻擊力 <color=#5CCC30>+70%</color>"},
      {"POLAND", 16, "Strój Gwardii Królewskiej",
       "HP <color=#5CCC30>+70%</color>\nExp <color=#5CCC30>+20%</color>"},
      {"RUSIA", 11, "Магический кроличий клстюм", "EXP <color=#5CCC30>+50%</color>"},
  };
  for (const armor_case& c : cases) {
    use(c.code);
    texts.set_text_armor_name(c.number);
    EXPECT_EQ(texts.armor_name_string, c.name) << c.code << " " << c.number;
    EXPECT_EQ(texts.armor_skill_string, c.skill) << c.code << " " << c.number;
  }
}

// Some Arabic lines close a colour they never opened; the label drops the stray tag and shows the rest.
TEST_F(name_texts, arabic_lines_with_a_stray_closing_tag_still_show) {
  use("EGYPT");
  texts.set_text_armor_name(4);
  // The label's own colour is white, so text outside a valid colour tag must come out as {1, 1, 1,
  // 1}. That is what the last run is compared with.
  const engine::rich_text shown(texts.armor_skill_string, {1, 1, 1, 1}, 30);
  EXPECT_EQ(shown.plain(), "مكافأة الذهب +%100\nمكافأة الحديد +%50%");
  // An assertion, because calling back() on an empty list of runs is undefined; the test has to
  // stop here in that case.
  ASSERT_FALSE(shown.runs().empty());
  EXPECT_EQ(shown.runs().back().text, "50%");
  EXPECT_EQ(shown.runs().back().color, (engine::color{1, 1, 1, 1}))
      << "after the stray tag, the label's colour";
}

TEST_F(name_texts, armor_numbers_and_codes_outside_the_table_change_nothing) {
  texts.set_text_armor_name(5);
  // Copies are taken because the members may be rewritten by the calls that follow.
  const std::string name = texts.armor_name_string;
  const std::string skill = texts.armor_skill_string;
  EXPECT_EQ(name, "Duncan's Guardian Armor");
  // Armor numbers run from 0 to 22, so 23 is the first one past the end. The second half turns it
  // round: number 1 is valid, but "SPANISH" is not a language code here; the one in use is
  // "SPAIN".
  for (const int outside : {99, 23, -1}) {
    texts.set_text_armor_name(outside);
  }
  use("SPANISH");
  texts.set_text_armor_name(1);
  EXPECT_EQ(texts.armor_name_string, name);
  EXPECT_EQ(texts.armor_skill_string, skill);
}

TEST_F(name_texts, names_of_weapons_to_be_made) {
  struct make_case {
    const char* code;
    int number;
    const char* name;
  };
  // Many of these names follow no rule. In Turkish 3 and 12 share one name, as do 31 and 57 in
  // Indonesian, and Spanish adds "Roto" to 61 but not to 21. Replacing the stored names with a
  // formula would change what players see.
  const make_case cases[] = {
      {"ENGLISH", 5, "Broken Knight Sword"},
      {"ENGLISH", 59, "Broken Axe of Demon God "},
      {"TURKEY", 3, "Kırık Kılıç"},
      {"TURKEY", 12, "Kırık Kılıç"},
      {"INDONESIA", 31, "Patah Pedang Tuhan"},
      {"INDONESIA", 57, "Patah Pedang Tuhan"},
      {"ITALY", 14, "Молот гиганта rotto"},
      {"SPAIN", 21, "Espada Basilisk"},
      {"RUSIA", 10, "сломанный  Булава"},
      {"KOREA", 9, "무거운 도끼"},
      {"EGYPT", 4, "عفريت، سيف المكسور"},
      {"EGYPT", 19, "المنجل العملاق "},
      // Formed from the language's weapon name.
      {"JAPAN", 61, "折れたドラゴンスレイヤー"},
      {"TAIWAN", 61, "破龍殺手"},
      {"CHINA", 61, "破龙杀手"},
      {"ITALY", 61, "drago uccisore rotto"},
      {"FRANCE", 61, "Dragon tueur cassée"},
      {"SPAIN", 61, "Dragón asesino Roto"},
      {"GERMANY", 61, "Gebrochen Drachen Jäger"},
      {"EGYPT", 61, "تنين القاتل مكسور"},
  };
  for (const make_case& c : cases) {
    use(c.code);
    texts.sword_make_name_chk(c.number);
    EXPECT_EQ(texts.sword_make_name_string, c.name) << c.code << " " << c.number;
  }
  use("ENGLISH");
  texts.sword_make_name_chk(5);
  // 0 and 62 are valid weapons but have no unfinished form, so they count as outside here,
  // together with 72 and -1. The name from number 5 stays.
  for (const int outside : {0, 62, 72, -1}) {
    texts.sword_make_name_chk(outside);
    EXPECT_EQ(texts.sword_make_name_string, "Broken Knight Sword") << outside;
  }
  for (const char* code : {"", "SPANISH"}) {
    use(code);
    texts.sword_make_name_chk(1);
    EXPECT_EQ(texts.sword_make_name_string, "Broken Knight Sword") << code;
  }
}

// A piece named by rule is the language's word for broken and its weapon name, so the two tables agree.
TEST(name_text_files, pieces_and_weapon_names_agree) {
  // Only languages that put the word in front are listed. All but the Japanese word end in a
  // space, because the two parts are joined with nothing between them: "Kırık " plus a weapon
  // name. Italian puts its word behind the name, as in "drago uccisore rotto", so it can't be
  // checked this way.
  const std::pair<language_code, const char*> words[] = {
      {language_code::japan, "折れた"},       {language_code::rusia, "сломанный "},
      {language_code::poland, "złamany "},    {language_code::germany, "Gebrochen "},
      {language_code::portugal, "Quebrado "}, {language_code::indonesia, "Patah "},
      {language_code::turkey, "Kırık "},
  };
  for (const auto& [code, word] : words) {
    const localization::text_table& table = localization::text_table::of_language(code);
    for (const int n : {14, 63, 71}) {
      const auto weapon = table.find("sword_name_" + std::to_string(n));
      const auto piece = table.find("sword_make_name_" + std::to_string(n));
      // Both values are dereferenced on the next line, and reading an empty optional is undefined,
      // so a missing text has to end the test here.
      ASSERT_TRUE(weapon && piece) << localization::language_code_name(code) << " " << n;
      EXPECT_EQ(std::string(*piece), std::string(word) + std::string(*weapon));
    }
  }
}

// Lists the keys the name methods need and serves both table tests below. When a stage title,
// weapon or armor is added, the ranges here and the totals in the next test have to change
// together.
std::vector<std::string> name_keys() {
  std::vector<std::string> keys;
  for (const int stage : text_script::stage_title_stages()) {
    keys.push_back("stage_title_" + std::to_string(stage));
  }
  for (int n = 0; n <= 71; ++n) {
    // The king's sword takes its name from king_sword_name, so it has no entry of its own among
    // the weapon names.
    if (n != 62) {
      keys.push_back("sword_name_" + std::to_string(n));
    }
    // Unfinished weapons start at 1, one later than weapons, and skip 62 as well.
    if (n >= 1 && n != 62) {
      keys.push_back("sword_make_name_" + std::to_string(n));
    }
    if (n <= 22) {
      keys.push_back("armor_name_" + std::to_string(n));
      keys.push_back("armor_skill_" + std::to_string(n));
    }
  }
  return keys;
}

TEST(name_text_files, english_has_every_key_and_no_language_has_others) {
  const std::vector<std::string> keys = name_keys();
  EXPECT_EQ(text_script::stage_title_stages().size(), 91u);
  // The terms are 91 stage titles, 71 weapons (0 to 71 without 62), 70 unfinished ones (1 to 71
  // without 62) and 46 armor texts (23 names and 23 effect lines), 278 in all.
  EXPECT_EQ(keys.size(), 91u + 71 + 70 + 46);
  const std::set<std::string> known(keys.begin(), keys.end());
  const localization::text_table& english = localization::text_table::of_language(language_code::english);
  for (const std::string& key : keys) {
    EXPECT_TRUE(english.contains(key)) << key;
  }
  const char* prefixes[] = {"stage_title_", "sword_name_", "sword_make_name_", "armor_name_", "armor_skill_"};
  for (const language_code code : localization::all_language_codes) {
    for (const auto& entry : localization::text_table::of_language(code).entries()) {
      for (const char* prefix : prefixes) {
        // The reverse direction: an entry that begins like a name key must be in the list, so a
        // leftover "sword_name_62" or "armor_name_23" in one language fails. No prefix is the
        // start of another, since "sword_make_name_" differs from "sword_name_" after "sword_", so
        // an entry is checked at most once.
        if (entry.key.starts_with(prefix)) {
          EXPECT_TRUE(known.contains(std::string(entry.key)))
              << localization::language_code_name(code) << " " << entry.key;
        }
      }
    }
  }
}

TEST(name_text_files, every_key_in_all_15_files) {
  for (const language_code code : localization::all_language_codes) {
    const localization::text_table& table = localization::text_table::of_language(code);
    for (const std::string& key : name_keys()) {
      EXPECT_TRUE(table.contains(key)) << localization::language_code_name(code) << " " << key;
    }
  }
}

TEST(name_text_loot, the_box_of_armor_h_names_it) {
  engine::logger::set_stderr_enabled(false);
  headless_game game;
  game.store_prologue_done();
  // The prologue flag and the language go into the store before start_play, so that play begins
  // past the prologue and in English.
  game.store().set_string("LANGUAGE_STRING", "ENGLISH");
  game.start_play();
  gold_get_script& loot = game.find<gold_get_script>();
  loot.armor_h_get();
  EXPECT_EQ(loot.armor_box.text->text(), "Berserker Armor");
  // The same box is used again, so the second name also proves that the first was replaced. The
  // two names are those of armor 8 and armor 21 in the tables above.
  loot.friend_armor_get(1);
  EXPECT_EQ(loot.armor_box.text->text(), "Robin's Golden Armor");
  // This test doesn't use the fixture, so it switches the log output back on itself for the tests
  // that run after it.
  engine::logger::set_stderr_enabled(true);
}

}  // namespace
