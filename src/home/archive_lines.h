#pragma once

#include <array>
#include <cstdint>

// The archive's twelve lines: each a ladder of five goals paying gems when reached.
namespace archive_lines {

constexpr int line_count = 12;
constexpr int last_step = 5;
constexpr std::array<int, last_step> rewards{50, 100, 200, 350, 500};

constexpr std::array<std::array<std::int64_t, last_step>, line_count> goals{{
    {11, 51, 101, 251, 501},
    {30, 100, 250, 500, 1000},
    {300, 1000, 20000, 1000000, 1000000000},
    {1000, 5000, 20000, 50000, 100000},
    {20, 100, 300, 600, 1000},
    {50, 100, 200, 500, 1000},
    {10, 20, 30, 40, 50},
    {300, 500, 700, 1000, 1500},
    {5, 10, 25, 50, 100},
    {50, 100, 150, 200, 300},
    {50, 100, 150, 200, 300},
    {2, 5, 10, 20, 40},
}};

// The stored key of line n's step (1..12).
constexpr std::array<const char*, line_count> step_keys{
    "ARCHIVE_STEP_1_STAGE",   "ARCHIVE_STEP_2_LEVEL",   "ARCHIVE_STEP_3_ATK",    "ARCHIVE_STEP_4_KILL_1",
    "ARCHIVE_STEP_5_KILL_2",  "ARCHIVE_STEP_6_UPGRADE", "ARCHIVE_STEP_7_MAKE",   "ARCHIVE_STEP_8_COMBO",
    "ARCHIVE_STEP_9_DUNGEON", "ARCHIVE_STEP_10_HEAL",   "ARCHIVE_STEP_11_MAGIC", "ARCHIVE_STEP_12_REVIVAL"};

// The bar's length for value against goal, 0..100: (value + 0.1) / goal x 100 in single precision,
// rounded to a whole number; the rebirth line (12) adds 0.001 instead.
int bar_scale(int line, std::int64_t value, std::int64_t goal);

}  // namespace archive_lines
