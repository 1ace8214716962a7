/*
 * Checks the analytics service at start and, once it is available, logs a start event and sets up
 * push messaging. The service answers through callbacks; those that use this behaviour hold a weak
 * pointer to alive_ and do nothing after it has expired. The menu methods all go through send,
 * which does not wait for the check and needs only a bound analytics service.
 */
#include "services/AnalyticsInit.h"

#include <algorithm>
#include <cctype>

#include "core/game_state.h"
#include "engine/logger.h"

namespace {

// The start event is named after the service in lower case.
std::string start_event_name(std::string_view service) {
  std::string name(service);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::ranges::transform(name, name.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name + "_initialized_event";
}

// The name of the messaging part, which opens its log lines.
std::string messaging_line(std::string_view rest) {
  return std::string(engine::platform::push_messaging::service_name) + std::string(rest);
}

}  // namespace

void AnalyticsInit::start() {
  // Without an analytics service push messaging stays off too, since its setup hangs on the answer
  // to this check.
  if (analytics == nullptr) {
    return;
  }
  analytics->check_dependencies(
      [this, alive = std::weak_ptr<int>(alive_)](engine::platform::dependency_status status) {
        // The answer may come after this behaviour is destroyed, so the check has to precede any
        // use of this.
        if (!alive.expired()) {
          on_dependencies(status);
        }
      });
}

// An unavailable service ends the setup with one error line: no start event, no message handlers
// and no topic.
void AnalyticsInit::on_dependencies(engine::platform::dependency_status status) {
  const std::string service(engine::platform::analytics::service_name);
  if (status != engine::platform::dependency_status::available) {
    engine::logger::error(service + " bağlantısı sağlanamadı: " +
                          std::string(engine::platform::dependency_status_name(status)));
    return;
  }
  engine::logger::info(service + " bağlı ve kullanılabilir.");
  analytics->log_event(start_event_name(service));
  // The start event is already logged here, so it does not depend on messaging being bound.
  if (messaging == nullptr) {
    return;
  }
  // Both handlers are set before the token and the topic are requested, so that a token or message
  // arriving early finds them in place.
  messaging->set_on_token([this, alive = std::weak_ptr<int>(alive_)](const std::string& token) {
    if (!alive.expired()) {
      OnTokenReceived(token);
    }
  });
  messaging->set_on_message(
      [this, alive = std::weak_ptr<int>(alive_)](const engine::platform::push_message& m) {
        if (!alive.expired()) {
          OnMessageReceived(m);
        }
      });
  // No request below depends on another's answer: with the permission refused, the token and the
  // topic are still asked for. These callbacks capture nothing and only log, so they need no
  // alive_ check.
  messaging->request_notification_permission([](bool granted) {
    if (granted) {
      engine::logger::info("Bildirim izni alındı.");
    } else {
      engine::logger::error("Bildirim izni alınamadı.");
    }
  });
  // The token is the device's secret: only whether it came is written.
  messaging->get_token([](const std::string& token) {
    if (!token.empty()) {
      engine::logger::info(messaging_line(": Token alındı"));
    } else {
      engine::logger::error(messaging_line(": Token alınamadı."));
    }
  });
  messaging->subscribe(push_topic, [](bool ok) {
    if (ok) {
      engine::logger::info(messaging_line(": 'general' konusuna abone olundu."));
    } else {
      engine::logger::error(messaging_line(": Konu aboneliği başarısız oldu."));
    }
  });
}

// A new token is only announced in the log; it is neither kept nor passed on.
void AnalyticsInit::OnTokenReceived(const std::string& /*token*/) {
  engine::logger::info(messaging_line(": Yeni Token Alındı"));
}

void AnalyticsInit::OnMessageReceived(const engine::platform::push_message& message) {
  engine::logger::info(messaging_line(": Yeni Mesaj Alındı"));
  // The data pairs and the notification are tested separately, as a message may carry either, both
  // or neither.
  if (!message.data.empty()) {
    engine::logger::info("Mesaj Verileri:");
    for (const auto& [key, value] : message.data) {
      engine::logger::info(key + ": " + value);
    }
  }
  if (message.notification) {
    engine::logger::info("Bildirim Başlığı: " + message.notification->title);
    engine::logger::info("Bildirim İçeriği: " + message.notification->body);
  }
}

void AnalyticsInit::send(std::string_view event, std::string_view parameter) {
  // With no service bound the event is dropped silently; nothing is queued for a later send.
  if (analytics != nullptr) {
    analytics->log_event(event, parameter, 1);
  }
}

// The names reach the service exactly as written, spelling and case included, so editing a literal
// here makes it a different event there.
void AnalyticsInit::SkillMenuOnEnable() {
  send("StateMenuOpen_event", "StateMenu_button_click_count");
}
void AnalyticsInit::WeaponMenuOnEnable() {
  send("WeaponMenuOpen_event", "weaponmenu_button_click_count");
}
void AnalyticsInit::BlackSmithMenuOnEnable() {
  send("BlacksmithMenuOpen_event", "BlackSmith_button_click_count");
}
void AnalyticsInit::ArmorMenuOnEnable() {
  send("ArmorMenuOpen_event", "ArmorMenu_BlackSmith_button_click_count");
}
void AnalyticsInit::ItemMenuOnEnable() {
  send("ItemMenuOpen_event", "ItemMenu_button_click_count");
}
void AnalyticsInit::RevivalMenuOnEnable() {
  // Level 100 is the first that sends this event. RevivalMenu, which counts the button, has no
  // such gate.
  if (state_.player_level > 99) {
    send("RevivalMenuOpen_event", "RevivalMenu_button_click_count");
  }
}
void AnalyticsInit::DungeonMenuOnEnable() {
  send("DungeonOpen_event", "Dungeon_button_click_count");
}
void AnalyticsInit::ShopMenuOnEnable() {
  send("ShopMenuOpen_event", "Shop_button_click_count");
}
void AnalyticsInit::ArchieveMenuOnEnable() {
  send("ArchieveMenuOpen_event", "Archieve_button_click_count");
}
void AnalyticsInit::SummonMenuOnEnable() {
  send("SummonMenuOpen_event", "SummonMenu_button_click_count");
}

// Presses and openings are told apart by the event name, not by the parameter: WeaponMenu and
// WeaponMenuOnEnable, for instance, send the same parameter.
void AnalyticsInit::SkillMenu() {
  send("Statemenu_event", "Statemenu_button_click_count");
}
void AnalyticsInit::WeaponMenu() {
  send("WeaponMenu_event", "weaponmenu_button_click_count");
}
void AnalyticsInit::BlackSmithmenu() {
  send("BlackSmithmenu_event", "BlackSmith_button_click_count");
}
void AnalyticsInit::ArmorMenu() {
  send("ArmorMenu_event", "ArmorMenu_BlackSmith_button_click_count");
}
void AnalyticsInit::ItemMenu() {
  send("ItemMenu_event", "ItemMenu_button_click_count");
}
void AnalyticsInit::RevivalMenu() {
  send("RevivalMenu_event", "RevivalMenu_button_click_count");
}
void AnalyticsInit::Dungeon() {
  send("Dungeon_event", "Dungeon_button_click_count");
}
void AnalyticsInit::Shop() {
  send("Shop_event", "Shop_button_click_count");
}
void AnalyticsInit::ArchieveMenu() {
  send("Archieve_event", "Archieve_button_click_count");
}
void AnalyticsInit::SummonMenu() {
  send("SummonMenu_event", "SummonMenu_button_click_count");
}
// Unlike the other buttons, this one has no matching event for a menu that opens.
void AnalyticsInit::ButtonStart() {
  send("StartButton_event", "StartButton_button_click_count");
}
