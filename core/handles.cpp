/*
 * Turns names into the ids, sound names and camera indices that make up a Handles, and keeps that
 * object in the runtime's game-data slot. bind_handles constructs it, which runs the lookups, and
 * a throw from one of them leaves the slot unfilled. Afterwards handles reads the object back from
 * the slot.
 */
#include "core/handles.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace game {

std::string HandleLookup::sound(std::string_view name) const {
  std::string s(name);
  if (!sounds_.has(s)) throw std::out_of_range("unknown sound: " + s);
  return s;
}

int HandleLookup::camera(std::string_view name) const {
  const std::vector<rt::Camera>& cameras = rt_.cameras();
  // With two cameras of one name the first wins. The result is a position in the list, so it holds
  // only while the cameras keep their order.
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].name == name) return static_cast<int>(i);
  throw std::out_of_range("unknown camera: " + std::string(name));
}

// field picks the column: &TeamInfo::logo gives the teams' logo types, element i belonging to
// kTeams[i].
std::array<rt::TypeId, kTeamCount> HandleLookup::team_types(std::string_view TeamInfo::*field) const {
  std::array<rt::TypeId, kTeamCount> out{};
  for (std::size_t i = 0; i < kTeams.size(); ++i) out[i] = type(kTeams[i].*field);
  return out;
}

std::array<rt::SpriteId, kTeamCount> HandleLookup::team_sprites(std::string_view TeamInfo::*field) const {
  std::array<rt::SpriteId, kTeamCount> out{};
  for (std::size_t i = 0; i < kTeams.size(); ++i) out[i] = sprite(kTeams[i].*field);
  return out;
}

// Plate names count from 1, so a team's prefix followed by 1 lands in element 0.
std::array<std::array<rt::SpriteId, kSquadSize>, kTeamCount> HandleLookup::plate_images() const {
  std::array<std::array<rt::SpriteId, kSquadSize>, kTeamCount> out{};
  for (std::size_t i = 0; i < kTeams.size(); ++i)
    for (int n = 1; n <= kSquadSize; ++n)
      out[i][static_cast<std::size_t>(n - 1)] = sprite(std::string(kTeams[i].plate_prefix) + std::to_string(n));
  return out;
}

std::array<rt::TypeId, kSquadSize> HandleLookup::plate_types() const {
  std::array<rt::TypeId, kSquadSize> out{};
  for (int n = 1; n <= kSquadSize; ++n) out[static_cast<std::size_t>(n - 1)] = type("pl_" + std::to_string(n));
  return out;
}

// Handlers keep the handles they were attached with, so they are bound once and never replaced.
void bind_handles(rt::Runtime& rt) {
  if (rt.game_data() != nullptr) throw std::logic_error("the game's handles are bound once per runtime");
  rt.set_game_data(std::make_unique<Handles>(rt));
}

const Handles& handles(const rt::Runtime& rt) {
  const rt::GameData* data = rt.game_data();
  if (data == nullptr) throw std::logic_error("the game's handles are not bound to this runtime");
  // The cast is not checked at run time, so the slot must hold the Handles that bind_handles puts
  // there.
  return static_cast<const Handles&>(*data);
}

}  // namespace game
