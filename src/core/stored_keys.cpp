/*
 * Sets the plain decimal number into a fixed name, without padding or a range check:
 * sword_level(3) gives "SWORD_3_LEVEL" and artifact_shop(12) gives "ARTIFACT_SHOP_12".
 */
#include "core/stored_keys.h"

std::string stored_keys::sword_level(int n) {
  return "SWORD_" + std::to_string(n) + "_LEVEL";
}

std::string stored_keys::artifact_level(int n) {
  return "ARTIFACT_" + std::to_string(n) + "_LEVEL";
}

std::string stored_keys::artifact_shop(int n) {
  return "ARTIFACT_SHOP_" + std::to_string(n);
}

std::string stored_keys::artifact_shop_set(int n) {
  return "ARTIFACT_SHOP_SET_" + std::to_string(n);
}

std::string stored_keys::friend_get_bool(int n) {
  return "FRIEND_" + std::to_string(n) + "_GET_BOOL";
}
