/*
 * Checks the permission at start, polls the V key on each update and runs vibrations through the
 * vibrator service. The custom and pattern calls go through permission_or_request, which asks for
 * a missing permission and gives up the current call; that call is not repeated once the
 * permission comes. Off Android the permission counts as held and the start check does nothing.
 */
#include "services/VibrationPermissionManager.h"

#include "engine/logger.h"
#include "engine/runtime.h"

using engine::platform::vibrator;

void VibrationPermissionManager::start() {
  CheckVibrationPermission();
}

void VibrationPermissionManager::update() {
  if (runtime().input().key_down(engine::key::v)) {
    TestVibration();
  }
}

void VibrationPermissionManager::CheckVibrationPermission() {
  if (!on_android || vibrator == nullptr) {
    return;
  }
  // Before :: only types and namespaces are looked up, so vibrator:: names the class although the
  // member pointer shares its name.
  if (vibrator->has_permission(vibrator::vibrate_permission)) {
    engine::logger::info("Titreşim izni zaten verilmiş.");
  } else {
    RequestVibrationPermission();
  }
}

void VibrationPermissionManager::RequestVibrationPermission() {
  if (vibrator == nullptr) {
    return;
  }
  vibrator->request_permission(vibrator::vibrate_permission);
  engine::logger::info("Titreşim izni istendi.");
}

bool VibrationPermissionManager::HasVibrationPermission() {
  // True off Android even without a vibrator, so the vibrating methods test the pointer
  // themselves.
  if (!on_android) {
    return true;
  }
  return vibrator != nullptr && vibrator->has_permission(vibrator::vibrate_permission);
}

void VibrationPermissionManager::TestVibration() {
  if (vibrator == nullptr) {
    return;
  }
  if (!on_android) {
    vibrator->vibrate_default();
    engine::logger::info("Titreşim çalıştırıldı (Android dışı platform)!");
    return;
  }
  if (HasVibrationPermission()) {
    vibrator->vibrate_default();
    engine::logger::info("Titreşim çalıştırıldı!");
  } else {
    engine::logger::info("Titreşim izni yok!");
    RequestVibrationPermission();
  }
}

void VibrationPermissionManager::VibrateButton() {
  TestVibration();
}

bool VibrationPermissionManager::permission_or_request() {
  if (HasVibrationPermission()) {
    return true;
  }
  engine::logger::info("Titreşim izni gerekli!");
  RequestVibrationPermission();
  return false;
}

void VibrationPermissionManager::VibrateCustom(std::int64_t milliseconds) {
  // The order matters: a missing permission is requested here, and the service is looked for only
  // once it is held.
  if (vibrator == nullptr || !permission_or_request() || !vibrator->has_service(vibrator::service_name)) {
    return;
  }
  if (vibrator->vibrate_for(milliseconds)) {
    engine::logger::info("Özel titreşim: " + std::to_string(milliseconds) + "ms");
  }
}

void VibrationPermissionManager::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
  if (vibrator == nullptr || !permission_or_request() || !vibrator->has_service(vibrator::service_name)) {
    return;
  }
  if (vibrator->vibrate_pattern(pattern, repeat)) {
    engine::logger::info("Pattern titreşim çalıştırıldı");
  }
}

void VibrationPermissionManager::ShortVibration() {
  VibrateCustom(short_ms);
}

void VibrationPermissionManager::LongVibration() {
  VibrateCustom(long_ms);
}

void VibrationPermissionManager::PulseVibration() {
  // In Android's pattern format: wait 0 ms, on 100, off 100, on 100; -1 plays it once.
  VibratePattern({0, 100, 100, 100}, -1);
}
