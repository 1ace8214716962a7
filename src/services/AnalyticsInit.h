#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/platform/analytics.h"
#include "engine/platform/push_messaging.h"

struct game_state;

// Analytics events and push messages: at start the service is checked, announced with one event, and
// the device asks for the notification permission, its messaging token and the topic "general"; push
// messages are written to the log and change nothing. Each menu operation sends one event with the
// value 1.
class AnalyticsInit : public engine::behaviour {
 public:
  static constexpr std::string_view push_topic = "general";

  explicit AnalyticsInit(game_state& state) : state_(state) {}

  void start() override;

  // One event each time a menu opens.
  void SkillMenuOnEnable();
  void WeaponMenuOnEnable();
  void BlackSmithMenuOnEnable();
  void ArmorMenuOnEnable();
  void ItemMenuOnEnable();
  // Only with the hero above level 99.
  void RevivalMenuOnEnable();
  // The dungeon and the dice shop.
  void DungeonMenuOnEnable();
  void ShopMenuOnEnable();
  void ArchieveMenuOnEnable();
  void SummonMenuOnEnable();

  // One event each time a bound button is pressed.
  void SkillMenu();
  void WeaponMenu();
  void BlackSmithmenu();
  void ArmorMenu();
  void ItemMenu();
  void RevivalMenu();
  void Dungeon();
  void Shop();
  void ArchieveMenu();
  void SummonMenu();
  void ButtonStart();

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::platform::push_message& message);

  engine::platform::analytics* analytics = nullptr;
  engine::platform::push_messaging* messaging = nullptr;

 private:
  void on_dependencies(engine::platform::dependency_status status);
  void send(std::string_view event, std::string_view parameter);

  game_state& state_;
  // Expires with this behaviour: the service's answers and messages must not reach it after a reload.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
