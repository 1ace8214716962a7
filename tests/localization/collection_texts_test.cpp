/*
 * Checks the texts composed for treasures, summons, archive goals and the dark merchant, by
 * setting a language and game state, calling one text method and comparing the finished string
 * with a literal. Most results land in static strings of the script classes, so they outlive a
 * call and even a test; the fixture resets them, and several tests rely on an old text staying put
 * when a number or key is refused. The merchant tests extend the same fixture with labels for the
 * shop to write into. The last test leaves composing aside and compares the language tables with
 * the English one, key by key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_state.h"
#include "engine/decimal.h"
#include "engine/logger.h"
#include "engine/ui_text.h"
#include "home/archive_script.h"
#include "home/dark_shop_script.h"
#include "home/treasure_script.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

using localization::text_script;

class collection_texts : public ::testing::Test {
 protected:
  // The strings cleared here are static and would otherwise carry one test's text into the next,
  // where a check that nothing was written could pass or fail by accident. English is the starting
  // language, so a test that never calls use() expects English.
  void SetUp() override {
    engine::logger::set_stderr_enabled(false);
    text_script::language_string = "ENGLISH";
    treasure_script::treasure_name_string.clear();
    treasure_script::treasure_skill_1_string.clear();
    treasure_script::treasure_skill_2_string.clear();
    text_script::treasure_no_text_string.clear();
    text_script::top_d_text.clear();
    text_script::top_hp_text.clear();
    archive_script::archive_info_text.clear();
    texts.state = &state;
  }
  void TearDown() override { engine::logger::set_stderr_enabled(true); }

  // Only the language string changes. A text that was already composed keeps its old language
  // until its own method runs again, which is why each check calls use() first and the text method
  // after it.
  void use(std::string_view code) { text_script::language_string = std::string(code); }
  // The level goes in before the call because the lines are composed from the state at that
  // moment. The number is cast to an unsigned index, so -1 would become a huge one; tests of
  // numbers outside the table call treasure_name_string directly instead.
  void treasure(int n, int level) {
    state.artifact_level[static_cast<std::size_t>(n)] = level;
    texts.treasure_name_string(n);
  }
  // Builds the common shape of an effect line, so line("ATK", "300") gives "ATK
  // <color=#5CCC30>+300%</color>". The value is passed as text to keep the expected digits
  // literal. Lines with a minus, no sign or another unit don't fit and are spelled out in the
  // tables.
  static std::string line(std::string_view word, const std::string& value) {
    return std::string(word) + " <color=#5CCC30>+" + value + "%</color>";
  }
  // These return references to the static strings, not copies, so what they read changes with the
  // next text call. A test that needs an earlier text must copy it first.
  const std::string& name() { return treasure_script::treasure_name_string; }
  const std::string& line_1() { return treasure_script::treasure_skill_1_string; }
  const std::string& line_2() { return treasure_script::treasure_skill_2_string; }

  game_state state;
  text_script texts;
};

// Treasure 0 takes its figure from the rebirth count and not from an artifact level: 3 rebirths at
// 10% each give 30%. EGYPT is expected to show the same English lines.
TEST_F(collection_texts, the_rebirth_necklace) {
  state.revival_count = 3;
  texts.treasure_name_string(0);
  EXPECT_EQ(name(), "Reincarnation Necklace");
  EXPECT_EQ(line_1(), "Rebirth will improve your ability");
  EXPECT_EQ(line_2(), "Now : <color=#5CCC30>+30%</color> (HP, ATK, Gold, Iron)");
  use("EGYPT");
  texts.treasure_name_string(0);
  EXPECT_EQ(line_1(), "Rebirth will improve your ability");
  EXPECT_EQ(line_2(), "Now : <color=#5CCC30>+30%</color> (HP, ATK, Gold, Iron)");

  struct bonus_case {
    int rebirths;
    bool doubled;
    int percent;
  };
  // The bonus is 10% a rebirth, held between 0 and 10000, and the doubling comes after the limit:
  // 500 doubled is 5000 * 2 = 10000, while 1000 doubled reaches 20000. With 2147483647 rebirths a
  // plain int product would overflow before any limit could act, so the count itself has to be
  // tamed first.
  const bonus_case cases[] = {{0, false, 0},        {999, false, 9990},       {1000, false, 10000},
                              {5000, false, 10000}, {500, true, 10000},       {1000, true, 20000},
                              {-5, false, 0},       {2147483647, true, 20000}};
  use("");
  for (const bonus_case& c : cases) {
    state.revival_count = c.rebirths;
    state.dark_revival_bonus_bool = c.doubled;
    texts.treasure_name_string(0);
    EXPECT_EQ(texts.rebirth_bonus, c.percent) << c.rebirths << (c.doubled ? " doubled" : "");
  }
  // The line still shows the 30% of 3 rebirths although the loop went on to far larger counts. The
  // bonus is recomputed even when no text is written, so game rules may read it without depending
  // on the language.
  EXPECT_EQ(line_2(), "Now : <color=#5CCC30>+30%</color> (HP, ATK, Gold, Iron)") << "no text under no code";
}

TEST_F(collection_texts, fever_seconds_in_single_precision) {
  struct fever_case {
    const char* code;
    const char* line;
  };
  // At level 9 the step is 0.2 seconds in Korean, Japanese and Chinese (9 * 0.2 = 1.8) but 0.5 in
  // English (9 * 0.5 = 4.5). The Chinese line carries no colour tags, so a shared template for the
  // line would not fit it.
  const fever_case at_9[] = {
      {"KOREA", "피버타임 <color=#5CCC30>+1.8초</color>"},
      {"ENGLISH", "Fever Time <color=#5CCC30>+4.5sec</color>"},
      {"JAPAN", "フィーバー時間 <color=#5CCC30>+1.8秒</color>"},
      {"CHINA", "发烧时间 +1.8第二"},
  };
  for (const fever_case& c : at_9) {
    use(c.code);
    treasure(13, 9);
    EXPECT_EQ(line_2(), c.line) << c.code;
  }
  // The index is the level. Whole results lose their decimals, as with level 5 in Korean, which is
  // "1". Precision matters here: in double, 0.2 * 3 is 0.6000000000000001, and printing that in
  // full would not match "0.6".
  const char* korea[] = {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"};
  const char* english[] = {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
  for (int level = 0; level <= 10; ++level) {
    use("KOREA");
    treasure(13, level);
    EXPECT_EQ(line_2(), std::string("피버타임 <color=#5CCC30>+") + korea[level] + "초</color>") << level;
    use("ENGLISH");
    treasure(13, level);
    EXPECT_EQ(line_2(), std::string("Fever Time <color=#5CCC30>+") + english[level] + "sec</color>") << level;
  }
}

TEST_F(collection_texts, treasure_lines) {
  struct treasure_case {
    const char* code;
    int number;
    int level;
    const char* name;
    std::string line_1;
    std::string line_2;
  };
  // Figures grow by a fixed step a level: treasure 16 at level 3 gives 3 * 30 = 90 and 3 * 50 =
  // 150, and level 0 still prints "+0%" instead of an empty line. Names are compared exactly,
  // including the leading space in the Turkish one and the newline that ends the Arabic one, so
  // trimming the tables would fail here.
  const treasure_case cases[] = {
      {"ENGLISH", 11, 10, "Duncan's Certificate", line("ATK", "300"),
       "Weapon upgrade gold <color=#5CCC30>-30%</color>"},
      {"KOREA", 11, 10, "던컨의 추천장", line("공격력", "300"),
       "무기 강화 비용 감소 <color=#5CCC30>30%</color>"},
      {"JAPAN", 11, 10, "ダンカンの推薦状", line("ATK", "300"), "武器強化割引 <color=#5CCC30>30%</color>"},
      {"ENGLISH", 10, 10, "Dwarf hammer", line("ATK", "300"),
       "Blacksmith discount <color=#5CCC30>30%</color>"},
      {"ENGLISH", 7, 10, "Assassin's Gloves", line("ATK", "700"), line("Critical Chance", "10")},
      {"ENGLISH", 16, 3, "Steel gloves", line("HP", "90"), line("Iron bonus", "150")},
      {"ENGLISH", 30, 10, "Power Stone", line("ATK", "2000"), ""},
      {"ENGLISH", 17, 3, "Scroll of Magic", line("ATK", "90"), line("Gold bonus", "150")},
      {"ENGLISH", 29, 1, "Expedition Bags", line("HP", "50"), line("Gold Bonus", "100")},
      {"ENGLISH", 28, 2, "torchlight", line("HP", "200"), line("Iron bonus", "100")},
      {"RUSIA", 19, 2, "Священная вода", line("HP", "60"), line("ожи\u0301ть бриллиант", "6")},
      {"TURKEY", 17, 3, " Sihirli Papirüs", line("ATK", "90"), line("Altın bonus", "150")},
      {"TAIWAN", 6, 1, "勇士的證據", line("攻撃力", "70"), line("体力", "30")},
      {"EGYPT", 6, 1, "دليل على المحارب\n", line("ATK", "70"), line("HP", "30")},
      {"ENGLISH", 5, 0, "Sharp poison teeth", line("ATK", "0"), line("Critical ATK", "0")},
  };
  for (const treasure_case& c : cases) {
    use(c.code);
    treasure(c.number, c.level);
    EXPECT_EQ(name(), c.name) << c.code << " " << c.number;
    EXPECT_EQ(line_1(), c.line_1) << c.code << " " << c.number;
    EXPECT_EQ(line_2(), c.line_2) << c.code << " " << c.number;
  }
  use("ENGLISH");
  // Treasure 16 is shown first because it fills both lines. Without it the second line might be
  // empty already and the check after treasure 1 would prove nothing.
  treasure(16, 3);
  treasure(1, 3);
  EXPECT_EQ(line_1(), line("ATK", "300"));
  EXPECT_EQ(line_2(), "") << "a one-line treasure clears the second line";
}

TEST_F(collection_texts, numbers_outside_the_treasure_table_change_nothing) {
  state.revival_count = 4;
  texts.treasure_name_string(0);
  treasure(5, 2);
  // These have to be copies. The accessors return references to the strings under test, and
  // comparing those with themselves would always succeed.
  const std::string kept[] = {name(), line_1(), line_2()};
  // 25 and 26 are gaps between valid numbers, since 28 to 30 are in use; 34 and -1 lie beyond the
  // ends. The rebirth count is raised from 4 to 100 so that a stray recalculation would show up as
  // 1000 in place of 40.
  for (const int outside : {25, 26, 34, -1}) {
    state.revival_count = 100;
    texts.treasure_name_string(outside);
    EXPECT_EQ(name(), kept[0]) << outside;
    EXPECT_EQ(line_1(), kept[1]) << outside;
    EXPECT_EQ(line_2(), kept[2]) << outside;
    EXPECT_EQ(texts.rebirth_bonus, 40) << outside;
  }
  use("");
  treasure(7, 3);
  EXPECT_EQ(name(), kept[0]);
}

TEST_F(collection_texts, summary_words_and_notices) {
  // The words are read each time the lambda runs, so it shows the new language only after
  // treasure_top_total_text_string_set has run again. The floats also pin the number form: 130.0f
  // prints as "130" and 90.5f as "90.5".
  const auto summary = [] {
    // The treasure screen joins the words to the two bonuses in the game's one number form.
    return text_script::top_hp_text + "<color=#43B02F> +" + engine::decimal::from_float(130.0f)->to_string() +
           "%</color>   |   " + text_script::top_d_text + "<color=#43B02F> +" +
           engine::decimal::from_float(90.5f)->to_string() + "%</color>";
  };
  texts.treasure_top_total_text_string_set();
  EXPECT_EQ(summary(), "HP<color=#43B02F> +130%</color>   |   ATK<color=#43B02F> +90.5%</color>");
  use("RUSIA");
  texts.treasure_top_total_text_string_set();
  EXPECT_EQ(summary(), "HP<color=#43B02F> +130%</color>   |   Атака<color=#43B02F> +90.5%</color>");

  use("ENGLISH");
  const char* notices[] = {"Not enough Gem!", "You will need to complete step 500 to get more artifacts.",
                           "Acquire all the treasures!"};
  // Notices are numbered from 1 and the array from 0, hence the n - 1.
  for (int n = 1; n <= 3; ++n) {
    texts.treasure_no_text_string_set(n);
    EXPECT_EQ(text_script::treasure_no_text_string, notices[n - 1]);
  }
  use("JAPAN");
  texts.treasure_no_text_string_set(2);
  EXPECT_EQ(text_script::treasure_no_text_string,
            "より多くの宝物を得るために\n500ステージを\n完了する必要があります");
  // 0 and 4 are the nearest numbers on either side of the valid 1 to 3. The Japanese notice 2 from
  // the step before must survive both calls.
  for (const int outside : {0, 4}) {
    texts.treasure_no_text_string_set(outside);
    EXPECT_EQ(text_script::treasure_no_text_string,
              "より多くの宝物を得るために\n500ステージを\n完了する必要があります");
  }
}

TEST_F(collection_texts, summon_names_and_skill_lines) {
  // The capture has to exist before the first summon call, because the test counts log lines
  // exactly. Each call logs one line, the state of the doubling flag as "False" or "True".
  engine::logger::capture log;
  state.summon_ent_lv = 1;
  texts.set_text_summon_name(0);
  EXPECT_EQ(texts.summon_string, "Summon : ");
  EXPECT_EQ(texts.summon_name_string, "Ent");
  EXPECT_EQ(texts.summon_skill_string,
            "Summon :<color=#5CCC30> 50 Combo</color>\nATK :<color=#5CCC30> 330% / 4sec</color>");
  // The flag only adds " X2" behind the percentage; the 330 itself is not multiplied. It stays set
  // for the Korean check further down, which is why that line has the mark too.
  state.dark_summon_atk_bool = true;
  texts.set_text_summon_name(0);
  EXPECT_EQ(texts.summon_skill_string,
            "Summon :<color=#5CCC30> 50 Combo</color>\nATK :<color=#5CCC30> 330% X2 / 4sec</color>");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "False");
  EXPECT_EQ(log.lines()[1].text, "True");

  use("KOREA");
  texts.set_text_summon_name(14);
  EXPECT_EQ(texts.summon_name_string, "아레스");
  EXPECT_EQ(texts.summon_skill_string,
            "소환 :<color=#5CCC30> 300콤보</color>\n공격 :<color=#5CCC30> 1500% X2 / 4초</color>");

  use("ENGLISH");
  state.dark_summon_atk_bool = false;
  state.summon_oger_king_lv = 10;
  texts.set_text_summon_name(13);
  EXPECT_EQ(texts.summon_name_string, "Ogre Warrior");
  EXPECT_EQ(texts.summon_skill_string,
            "Summon :<color=#5CCC30> 200 Combo</color>\nATK :<color=#5CCC30> 1500% / 5sec</color>");

  // Outside the table only the prefix is written.
  use("JAPAN");
  texts.set_text_summon_name(15);
  EXPECT_EQ(texts.summon_string, "召喚獣 : ");
  EXPECT_EQ(texts.summon_name_string, "Ogre Warrior");
  use("");
  texts.set_text_summon_name(2);
  EXPECT_EQ(texts.summon_string, "召喚獣 : ");

  use("EGYPT");
  // Level 0 still yields a full line with real figures, so a summon that has no level yet can be
  // described. The Arabic text puts the word before the count and has a space inside the colour
  // tag, both of which are part of the expected string.
  state.summon_wolf_lv = 0;
  texts.set_text_summon_name(1);
  EXPECT_EQ(texts.summon_name_string, "ذئب متوحش");
  EXPECT_EQ(texts.summon_skill_string,
            "استدعى :<color=#5CCC30> Combo 40 </color>\nATK :<color=#5CCC30> 250% / 4sec</color>");

  // Earlier calls have logged as well, so the count starts afresh. Numbers 0 to 14 then have to
  // give exactly 15 lines.
  log.clear();
  for (int n = 0; n <= 14; ++n) {
    texts.set_text_summon_name(n);
  }
  EXPECT_EQ(log.lines().size(), 15u) << "one line a summon of the list";
}

TEST_F(collection_texts, archive_goals) {
  struct goal_case {
    const char* code;
    const char* key;
    const char* text;
  };
  // A key is a goal line from 1 to 12, an underscore and a step from 1 to 5, while "100" is a key
  // of its own for a finished line. Texts are compared exactly, down to the space that ends "Stage
  // 500 " and the different case of the K in Polish and English.
  const goal_case cases[] = {
      {"POLAND", "4_3", "Zabij 20K potworów"},
      {"POLAND", "4_5", "Zabij 100K potworów"},
      {"ENGLISH", "4_5", "Monster kill 100k"},
      {"ENGLISH", "1_5", "Stage 500 "},
      {"ENGLISH", "3_5", "ATK 1000000000(1G)"},
      {"ENGLISH", "100", "Complete"},
      {"JAPAN", "3_5", "攻撃力1000000000(1G)"},
      {"TAIWAN", "3_5", "攻撃力1000000000(1G)"},
      {"KOREA", "2_2", "100 레벨"},
      {"TURKEY", "2_2", "Lv 100"},
      {"GERMANY", "11_4", "Foudre 200 foisl"},
      {"EGYPT", "12_5", "ولادة جديدة 40 مرات"},
      {"EGYPT", "10_1", "50 العلاجات"},
      {"EGYPT", "5_1", "20 بوس يقتل"},
  };
  for (const goal_case& c : cases) {
    use(c.code);
    texts.archive_info_text_set(c.key);
    EXPECT_EQ(archive_script::archive_info_text, c.text) << c.code << " " << c.key;
  }
  // Malformed keys must leave the text of the last table row, "5_1" in Arabic. Lenient parsing
  // would not do: std::stoi reads "01" and "+1" as 1, yet both forms have to be refused, as do
  // spaces, extra parts and numbers just out of range such as "13_1" and "1_6".
  for (const char* bad : {"0_1", "13_1", "1_6", "01_1", "1_01", "1_0", "1_1 ", "", "10", "1_", "_1", "1_1_1",
                          "+1_1", "-1_1", "1__1", "120_1"}) {
    texts.archive_info_text_set(bad);
    EXPECT_EQ(archive_script::archive_info_text, "20 بوس يقتل") << '"' << bad << '"';
  }
  use("ENGLISH");
  const char* new_game[] = {"Stage 10",          "Level 30",           "ATK 300",
                            "Monster kill 1000", "Boss kills 20",      "Weapon upgrade 50 times",
                            "Produced 10 times", "Combo 300",          "Dungeon 5 enters",
                            "Healing 50 times",  "Lightning 50 times", "Rebirth 2 times"};
  for (int line = 1; line <= 12; ++line) {
    texts.archive_info_text_set(std::to_string(line) + "_1");
    EXPECT_EQ(archive_script::archive_info_text, new_game[line - 1]) << line;
  }
}

// The merchant's screen texts, as the scene binds them.
class merchant_texts : public collection_texts {
 protected:
  // This override hides the base version, so it calls it explicitly to keep the resets. The shop
  // only holds pointers to labels the fixture owns, and they are bound before a test lets the shop
  // write. The label arrays have 15 places, so dark_item_count must not grow past that without
  // them.
  void SetUp() override {
    collection_texts::SetUp();
    shop.dark_no_500_text = &notice_500;
    shop.dark_text_2 = &notice_town;
    for (std::size_t i = 0; i < dark_shop_script::dark_item_count; ++i) {
      shop.boxes[i].name = &names[i];
      shop.boxes[i].info = &infos[i];
      shop.boxes[i].btn_text = &buttons[i];
    }
  }

  // Declared before the shop because members are built in order and the shop's constructor
  // receives this state. It is a separate object from the state the text manager uses.
  game_state shop_state;
  dark_shop_script shop{shop_state};
  engine::ui_text notice_500;
  engine::ui_text notice_town;
  engine::ui_text names[15];
  engine::ui_text infos[15];
  engine::ui_text buttons[15];
};

// The shop takes a three-letter code as an argument, so the language string and use() play no part
// here. Taiwan's code is "TWA". Each call rewrites the labels, which lets one test walk through
// several languages.
TEST_F(merchant_texts, item_texts_by_three_letter_code) {
  shop.dark_item_name_set("KOR");
  EXPECT_EQ(names[6].text(), "용의 발톱");
  shop.dark_item_name_set("ENG");
  EXPECT_EQ(names[6].text(), "Dragon's Claw");
  EXPECT_EQ(infos[6].text(), "ATK <color=#5CCC30>+ 1500%</color>\nCri ATK <color=#5CCC30>+ 300%</color>");
  EXPECT_EQ(notice_500.text(), "You will need to complete step 500 to get more artifacts.");
  EXPECT_EQ(notice_town.text(), "There are no dark merchant in town!");
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_FALSE(names[i].text().empty()) << i;
    EXPECT_FALSE(infos[i].text().empty()) << i;
  }
  shop.dark_item_name_set("RUS");
  EXPECT_EQ(names[10].text(), "Шлем пудинг ");
  shop.dark_item_name_set("TWA");
  EXPECT_EQ(names[3].text(), "黑暗之環");
  EXPECT_EQ(infos[3].text(), "攻撃力 <color=#5CCC30>+ 2000%</color>");
  EXPECT_EQ(infos[14].text(),
            "攻擊力 <color=#5CCC30>+ 1000%</color>\n<color=#5CCC30>Combo + 1%</color> 攻擊力增加");
  shop.dark_item_name_set("CHN");
  EXPECT_EQ(names[0].text(), "寶貝龍");
  EXPECT_EQ(infos[0].text(), "新的宠物\n攻击力 : <color=#5CCC30>300%/3s</color>");
}

// Codes are matched exactly, so "kor" and "KOREA" both miss and the English texts stay. Copying
// the first box's button label to the other 14 does not depend on the code. The label differs in
// each round, so copies left from the round before cannot pass.
TEST_F(merchant_texts, any_code_copies_the_first_buy_label) {
  shop.dark_item_name_set("ENG");
  for (const char* code : {"kor", "KOREA", ""}) {
    buttons[0].set_text(std::string("Buy ") + code);
    shop.dark_item_name_set(code);
    EXPECT_EQ(names[6].text(), "Dragon's Claw") << code;
    EXPECT_EQ(notice_town.text(), "There are no dark merchant in town!") << code;
    for (std::size_t i = 1; i < 15; ++i) {
      EXPECT_EQ(buttons[i].text(), std::string("Buy ") + code) << i;
    }
  }
}

// Matches by prefix, so "archive_info_" covers "archive_info_1_5". A new family of collection keys
// has to be added here and to the total below, or the check of the languages passes over it.
bool is_collection_key(std::string_view key) {
  for (const char* prefix : {"treasure_name_", "treasure_word_", "treasure_0_", "treasure_fever_unit",
                             "treasure_top_", "treasure_no_text_", "summon_name_", "summon_prefix",
                             "summon_call_", "summon_interval_", "archive_info_", "dark_shop_"}) {
    if (key.starts_with(prefix)) {
      return true;
    }
  }
  return false;
}

// Every language has every collection text.
TEST(collection_text_files, every_language_has_every_text) {
  using localization::language_code;
  const localization::text_table& english = localization::text_table::of_language(language_code::english);
  int english_count = 0;
  for (const auto& entry : english.entries()) {
    english_count += is_collection_key(entry.key) ? 1 : 0;
  }
  // Treasures: 32 names, 56 line words, 3 texts of the necklace, the fever unit, 2 summary words, 3
  // notices; summons: 15 names and 5 pieces; 61 archive goals; the merchant's 32 texts.
  EXPECT_EQ(english_count, 32 + 56 + 3 + 1 + 2 + 3 + 15 + 5 + 61 + 32);
  for (const language_code code : localization::all_language_codes) {
    const localization::text_table& table = localization::text_table::of_language(code);
    for (const auto& entry : english.entries()) {
      if (!is_collection_key(entry.key)) {
        continue;
      }
      const std::optional<std::string_view> text = table.find(entry.key);
      // An expectation and not an assertion, so one run lists every gap. For that reason the next
      // check uses value_or, which copes with a missing text. Merchant texts must also have
      // content; for the other keys being present is enough.
      EXPECT_TRUE(text.has_value()) << localization::language_code_name(code) << " lacks " << entry.key;
      if (entry.key.starts_with("dark_shop_")) {
        EXPECT_FALSE(text.value_or("").empty()) << localization::language_code_name(code) << " " << entry.key;
      }
    }
  }
}

}  // namespace
