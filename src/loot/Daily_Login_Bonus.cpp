/*
 * Grants the first-start and the daily login bonus and keeps the stored marks that stop a repeat.
 * update waits for the prologue to end and then tests the first start; gaining focus tests the
 * calendar day. Both paths end in grant, which raises the totals in game_state, has them stored
 * and opens the pop-up. The mark of a bonus (the first-start flag or the login date) is written
 * after grant has returned.
 */
#include "loot/Daily_Login_Bonus.h"

#include <optional>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/platform/date_time.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/settings_store.h"
#include "engine/ui_text.h"
#include "loot/currency_gain.h"

namespace {

using engine::platform::date_time;

constexpr int level_most = game_state::level_most;
constexpr int login_day_most = level_most * 1000;

// The stored date of the last daily bonus; missing or unreadable counts as the earliest date, so the
// bonus is due.
date_time last_login(const engine::settings_store& store) {
  const std::string text = store_reader(store).read_text(Daily_Login_Bonus::LAST_LOGIN_KEY);
  if (text.empty()) {
    return date_time{};
  }
  const std::optional<date_time> parsed = date_time::parse_iso(text);
  if (!parsed) {
    engine::logger::warning("LL_DATE = \"" + engine::logger::clipped(text) +
                            "\" is not a date, the daily bonus is due");
    return date_time{};
  }
  return *parsed;
}

using engine::linked::set_text;

// The day count of this login, held at the most the next start reads.
int next_login_day(const engine::settings_store& store) {
  const int day = store_reader(store).read_int(Daily_Login_Bonus::LOGIN_COUNT_KEY, 0, login_day_most);
  // A stored count of 4 gives day 5; a count already at login_day_most stays there.
  return engine::saturating_add(day, 1, login_day_most);
}

}  // namespace

// A clock set from outside wins; otherwise one device clock, made on first use, serves all
// instances.
const engine::platform::clock& Daily_Login_Bonus::local_clock() const {
  static const engine::platform::wall_clock device_clock;
  return clock != nullptr ? *clock : device_clock;
}

void Daily_Login_Bonus::update() {
  // An intro_chk of 100 means the prologue is over. The flag is set before the check, so the store
  // is read once and not on every frame.
  if (state_.intro_chk == 100 && !firstStartChecked) {
    firstStartChecked = true;
    CheckFirstStart();
  }
}

void Daily_Login_Bonus::on_application_focus(bool focused) {
  if (focused) {
    CheckDailyBonus();
  }
}

void Daily_Login_Bonus::ClosePanel() {
  if (LogInBonusPopUp != nullptr) {
    LogInBonusPopUp->set_active(false);
  }
}

void Daily_Login_Bonus::CheckFirstStart() {
  // A missing mark reads as 0, and any value but 1 leaves the bonus due.
  if (runtime().store().get_int(FIRST_START_KEY, 0) == 1) {
    return;
  }
  GiveFirstStartBonus();
}

void Daily_Login_Bonus::GiveFirstStartBonus() {
  // The two amounts are gold and iron; grant adds BASE_BONUS_AMOUNT gems by itself.
  grant(FIRST_START_BONUS, FIRST_START_BONUS);
  engine::logger::info("İlk giriş bonusu verildi! Altın: 50, Demir: 50, Elmas: 50");
  engine::settings_store& store = runtime().store();
  store.set_int(FIRST_START_KEY, 1);
  store.flush();
  engine::logger::info("İlk giriş bonusu verildi!");
}

// The bonus is added to the totals in memory, which get_total_set then stores: pickups not yet saved
// are kept.
void Daily_Login_Bonus::grant(std::int64_t gold, std::int64_t iron) {
  state_.gold_total += engine::decimal(gold);
  state_.iron_total += engine::decimal(iron);
  // Gems are a plain int, so the sum is held at the int range, while gold and iron are decimals.
  state_.gem_total = currency_gain::add_to_int(state_.gem_total, BASE_BONUS_AMOUNT);
  engine::settings_store& store = runtime().store();
  // With a manager the storing is left to get_total_set; without one the three totals are written
  // here, so the bonus is stored either way.
  if (game_Manager != nullptr) {
    game_Manager->get_total_set();
  } else {
    store.set_string(stored_keys::gold_total, state_.gold_total.to_string());
    store.set_string(stored_keys::iron_total, state_.iron_total.to_string());
    store.set_int(stored_keys::gem_total, state_.gem_total);
  }
  store.flush();
  UpdateBonusTexts(gold, iron, BASE_BONUS_AMOUNT);
}

void Daily_Login_Bonus::UpdateBonusTexts(std::int64_t gold, std::int64_t iron, int gems) {
  set_text(Gold, std::to_string(gold));
  set_text(Iron, std::to_string(iron));
  set_text(Gems, std::to_string(gems));
  // The panel opens after its texts are set, so it does not show the amounts of an earlier bonus.
  if (LogInBonusPopUp != nullptr) {
    LogInBonusPopUp->set_active(true);
  }
}

void Daily_Login_Bonus::CheckDailyBonus() {
  engine::logger::info("Daily_Login_Bonus: Uygulama odaklandı. Günlük bonus kontrolü yapılıyor.");
  const date_time last = last_login(runtime().store());
  // Dates are compared without their time: a bonus taken at 23:50 is due again at 00:10. If the
  // device's date is set back, today is not later than the stored date and nothing is given until
  // the calendar passes it.
  if (local_clock().today() > last.date()) {
    daily_grant();
    return;
  }
  engine::logger::info("Daily_Login_Bonus: Bugün zaten bonus alınmış. Son bonus tarihi: " +
                       last.to_day_text());
}

void Daily_Login_Bonus::daily_grant() {
  engine::settings_store& store = runtime().store();
  const int day = next_login_day(store);
  store.set_int(LOGIN_COUNT_KEY, day);
  GiveDailyBonus(day);
  // Storing the current time makes the next focus on the same day find the bonus taken.
  store.set_string(LAST_LOGIN_KEY, local_clock().now().to_iso_text());
  store.flush();
  engine::logger::info("Daily_Login_Bonus: Günlük bonus verildi! Login günü: " + std::to_string(day));
}

// Outside the prologue the level in memory counts, during it the stored one. The result is at
// least 1, so a daily bonus never falls below the base amount.
int Daily_Login_Bonus::real_level() const {
  int level = state_.player_level;
  if (state_.intro_chk != 100) {
    level = store_reader(runtime().store()).read_int(stored_keys::player_level, 0, level_most);
  }
  return level < 1 ? 1 : level;
}

// Day 1 pays the flat 50. From day 2 on the amount is 50 times the level: level 12 gives 600 gold
// and 600 iron, while the gems stay at 50. One factor is widened first, so the product is formed
// in 64 bits.
void Daily_Login_Bonus::GiveDailyBonus(int loginDay) {
  const std::int64_t amount =
      loginDay <= 1 ? BASE_BONUS_AMOUNT : static_cast<std::int64_t>(BASE_BONUS_AMOUNT) * real_level();
  grant(amount, amount);
  engine::logger::info("Günlük bonus alındı! Gün: " + std::to_string(loginDay) +
                       ", Altın/Demir: " + std::to_string(amount) + ", Elmas: 50");
}

// ---- Developer commands

void Daily_Login_Bonus::ResetFirstStart() {
  engine::settings_store& store = runtime().store();
  store.delete_key(FIRST_START_KEY);
  store.flush();
  // Without clearing the flag, update would not test again in this session. With both cleared, the
  // next update after the prologue grants the bonus anew.
  firstStartChecked = false;
  engine::logger::info("TEST: İlk giriş durumu sıfırlandı!");
}

void Daily_Login_Bonus::CheckFirstStartStatus() {
  const bool done = runtime().store().get_int(FIRST_START_KEY, 0) == 1;
  engine::logger::info(std::string("TEST: İlk giriş yapıldı mı: ") + (done ? "True" : "False"));
}

// Takes the same steps as daily_grant but skips the date test, so it can be repeated within one
// day. It also stores the current date, so the ordinary daily bonus then counts as taken.
void Daily_Login_Bonus::ForceDailyBonus() {
  engine::settings_store& store = runtime().store();
  const int day = next_login_day(store);
  store.set_int(LOGIN_COUNT_KEY, day);
  GiveDailyBonus(day);
  store.set_string(LAST_LOGIN_KEY, local_clock().now().to_iso_text());
  store.flush();
  engine::logger::info("TEST: Günlük bonus zorla verildi! Login günü: " + std::to_string(day));
}

void Daily_Login_Bonus::ResetLoginData() {
  engine::settings_store& store = runtime().store();
  store.delete_key(LAST_LOGIN_KEY);
  store.delete_key(LOGIN_COUNT_KEY);
  store.flush();
  engine::logger::info("TEST: Login verileri sıfırlandı!");
}

// Moves the stored date back one day, which makes the check that follows find the bonus due and
// grant it. The login count goes on from where it was.
void Daily_Login_Bonus::SimulateNextDay() {
  const date_time yesterday = local_clock().yesterday();
  engine::settings_store& store = runtime().store();
  store.set_string(LAST_LOGIN_KEY, yesterday.to_iso_text());
  store.flush();
  engine::logger::info("TEST: Son login tarihi " + yesterday.to_day_text() +
                       " olarak ayarlandı. Şimdi CheckDailyBonus() çağrılabilir.");
  CheckDailyBonus();
}

void Daily_Login_Bonus::CheckLoginStatus() {
  // Reads the store directly instead of through store_reader, so the log shows what is stored and
  // not what the bonus code makes of it.
  const engine::settings_store& store = runtime().store();
  engine::logger::info(
      "TEST: Son login: " + engine::logger::clipped(store.get_string(LAST_LOGIN_KEY, "Hiç login olmamış")) +
      ", Login sayısı: " + std::to_string(store.get_int(LOGIN_COUNT_KEY, 0)));
}

void Daily_Login_Bonus::SetLoginCount() {
  engine::settings_store& store = runtime().store();
  // The date is left alone, so day 5 is paid when the next bonus falls due.
  store.set_int(LOGIN_COUNT_KEY, 4);
  store.flush();
  engine::logger::info("TEST: Login count 4 olarak ayarlandı. Bir sonraki bonus gün 5 olacak.");
}
