// The prologue's lines that the game gives word for word: every English line, and the first in every
// language.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "localization/language_code.h"
#include "localization/text_table.h"

namespace {

// Checks stored texts against a fixed list, one language and key at a time. Each row names a
// language, a key and the text expected there; the test turns the language name into a code, asks
// that language's table for the key and compares the whole cell. The rows hold line breaks as a
// backslash and an n while a cell may hold a real newline, so the cell is rewritten to that form
// before the comparison. The rows are constant and share no state, so their order does not matter.
struct given_line {
  std::string_view key;
  std::string_view language;
  std::string_view text;
};

// As the tables write them: a line break is the two characters \n.
constexpr given_line given[] = {
    {"prologue_1_1", "ENGLISH", "It was a long adventure!...Finally the last battle!  "},
    {"prologue_1_2", "ENGLISH", "I kill the devil king.If I get a reward ...I'll be rich!  "},
    {"prologue_1_3", "ENGLISH", "After finishing work...I'm going to eat something delicious! Go!! "},
    {"prologue_2_1", "ENGLISH", "Demon King Chaos!\\nIt's your last!  "},
    {"prologue_2_2", "ENGLISH", "You look like a beginner ...Did you know how to fight?  "},
    {"prologue_2_3", "ENGLISH", "How to battle?...that's...\\num...Wait a minute. Ah! I remember!  "},
    {"prologue_2_4", "ENGLISH", "Press the same direction button! I can attack!  "},
    {"prologue_2_5", "ENGLISH",
     "If press the wrong button or the monster attack time disappears Monster attacks me!  "},
    {"prologue_2_6", "ENGLISH", "If keep combo, i can attack Fever! I can do a quick continuous attack!  "},
    {"prologue_2_7", "ENGLISH", "You are a genius!\\ngood! let's fight!  "},
    {"prologue_2_8", "ENGLISH", "Start now!  "},
    {"prologue_3_1", "ENGLISH", "Is this ... my last?\\nI can not stop you ...  "},
    {"prologue_3_2", "ENGLISH", "It was an easy fight!\\nif ...! If you're a bad guy, you going to hell!  "},
    {"prologue_3_3", "ENGLISH", "Someone ... \\nwill stop you again ...  "},
    {"prologue_3_4", "ENGLISH", "That light is ...!\\nLight of reincarnation!  "},
    {"prologue_3_5", "ENGLISH", "Hahaha!\\nA beginner will be born again!  "},
    {"prologue_5_1", "ENGLISH", "......\\nWas I reincarnated?  "},
    {"prologue_5_2", "ENGLISH",
     "Again ... Did I lose to the devil king? I'm going to quit! I'm going home now!  "},
    {"prologue_5_3", "ENGLISH",
     "But...if I go home, I have to get a job...there is no lover waiting for me ...  "},
    {"prologue_5_4", "ENGLISH", "Sad reality ...\\nI do not want to admit it ...  "},
    {"prologue_5_5", "ENGLISH", "Okay ... I'll try again!  "},
    {"prologue_5_6", "ENGLISH", "From now on, it's a real start!  "},
    {"prologue_1_1", "KOREA", "기나긴 모험이었어!\\n...드디어 최후의 싸움인가?  "},
    {"prologue_1_1", "JAPAN", "長い冒険だった! \\n遂に最後の争いなのか?  "},
    {"prologue_1_1", "RUSIA", "Это было длинное приключение!... Наконец, последняя битва!  "},
    {"prologue_1_1", "TAIWAN", "這是一個漫長的冒險！\\n...最後的最後一戰！  "},
    {"prologue_1_1", "CHINA", "这是一个漫长的冒险！\\n...最后的最后一战！  "},
    {"prologue_1_1", "POLAND", "To była długa przygoda!... Wreszcie ostatnia bitwa!  "},
    {"prologue_1_1", "ITALY", "Era una lunga avventura! ... Ora l'ultima battaglia!  "},
    {"prologue_1_1", "FRANCE", "Ce fut une longue aventure! ... Maintenant, la dernière bataille!  "},
    {"prologue_1_1", "GERMANY", "Es war ein langes Abenteuer!... Endlich die letzte Schlacht!  "},
    {"prologue_1_1", "PORTUGAL", "Foi uma longa aventura! ... Agora a última batalha!  "},
    {"prologue_1_1", "INDONESIA", "Itu adalah petualangan panjang!... Akhirnya pertempuran terakhir!  "},
    {"prologue_1_1", "SPAIN", "¡Fue una larga aventura! ... ¡Ahora la última batalla!  "},
    {"prologue_1_1", "TURKEY", "Uzun bir maceraydı! ... Şimdi son savaşa geldik!  "},
    {"prologue_1_1", "EGYPT", "كانت مغامرة طويلة! ... الآن المعركة الأخيرة!  "},
};

// The comparison is exact, down to the spaces that end each row: a cell that lost its two trailing
// spaces fails even though it would look the same on screen.
TEST(prologue_texts, the_given_lines_stand_word_for_word) {
  for (const given_line& g : given) {
    const auto code = localization::parse_language_code(g.language);
    // An assertion, not an expectation, because the next line dereferences the code. A name that
    // does not parse ends the test here, and the rows after it are not compared.
    ASSERT_TRUE(code.has_value()) << g.language;
    const auto cell = localization::text_table::of_language(*code).find(g.key);
    ASSERT_TRUE(cell.has_value()) << g.language << " " << g.key;
    std::string stored;
    for (const char c : *cell) {
      // A real newline becomes two characters and any other byte is copied as it is, so multi-byte
      // letters pass through whole. "Chaos!", newline, "It's" comes out as "Chaos!\nIt's" with a
      // visible backslash, which is how the row spells it.
      stored += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    // A mismatch is reported with its language and key and the loop goes on, so one run lists all
    // differing cells.
    EXPECT_EQ(stored, g.text) << g.language << " " << g.key;
  }
}

}  // namespace
