#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"

struct game_state;
class game_manager;

namespace engine {
class game_object;
class ui_text;
namespace platform {
class clock;
}
}  // namespace engine

// The login bonuses: 50 gold, iron and gems once per installation as soon as the prologue is done, and a
// daily bonus once per calendar day, tested whenever the app gains focus. Both are shown in a pop-up.
class Daily_Login_Bonus : public engine::behaviour {
 public:
  static constexpr const char* LAST_LOGIN_KEY = "LL_DATE";
  static constexpr const char* LOGIN_COUNT_KEY = "LC_DAY";
  static constexpr const char* FIRST_START_KEY = "FIRST_START_DONE";
  static constexpr int BASE_BONUS_AMOUNT = 50;
  static constexpr int FIRST_START_BONUS = 50;

  explicit Daily_Login_Bonus(game_state& state) : state_(state) {}

  void update() override;
  void on_application_focus(bool focused) override;

  void ClosePanel();
  void CheckFirstStart();
  void GiveFirstStartBonus();
  void CheckDailyBonus();
  void GiveDailyBonus(int loginDay);
  void UpdateBonusTexts(std::int64_t gold, std::int64_t iron, int gems);

  // Developer commands: bound to no screen of the game.
  void ResetFirstStart();
  void CheckFirstStartStatus();
  void ForceDailyBonus();
  void ResetLoginData();
  void SimulateNextDay();
  void CheckLoginStatus();
  void SetLoginCount();

  ::game_manager* game_Manager = nullptr;  // qualified: behaviour has a start group of that name
  engine::game_object* LogInBonusPopUp = nullptr;
  engine::ui_text* Gold = nullptr;
  engine::ui_text* Iron = nullptr;
  engine::ui_text* Gems = nullptr;
  // The device's local clock; the bonus follows its calendar days.
  const engine::platform::clock* clock = nullptr;

  bool firstStartChecked = false;

 private:
  const engine::platform::clock& local_clock() const;
  void grant(std::int64_t gold, std::int64_t iron);
  void daily_grant();
  // The hero's own level: during the prologue the game shows a demonstration hero, whose level is not
  // the player's.
  int real_level() const;

  game_state& state_;
};
