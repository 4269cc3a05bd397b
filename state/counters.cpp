// Saving and loading the counters: one JSON object, every counter under its own name.
#include "state/counters.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "state/counters_visit.h"

namespace game {

void Counters::to_json(nlohmann::json& out) const {
  out = nlohmann::json::object();
  // visit is non-const only so that loading can write through it; reading does not change anything.
  const_cast<Counters*>(this)->visit([&out](const std::string& name, double& value) {
    out[name] = value;
  });
}

bool Counters::from_json(const nlohmann::json& in) {
  if (!in.is_object()) return false;
  // Read into a copy first: a missing or non-numeric counter refuses the whole set.
  Counters loaded = *this;
  bool fits = true;
  loaded.visit([&](const std::string& name, double& value) {
    if (!fits) return;
    const auto it = in.find(name);
    if (it == in.end() || !it->is_number()) {
      fits = false;
      return;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v)) {
      fits = false;
      return;
    }
    value = v;
  });
  if (!fits) return false;
  *this = loaded;
  return true;
}

Counters& counters(rt::Runtime& rt) {
  // Only game::install sets the runtime's global state, and it always sets a Counters.
  rt::GlobalState* g = rt.globals();
  if (g == nullptr) throw std::logic_error("the game's counters are not installed in this runtime");
  return static_cast<Counters&>(*g);
}

}  // namespace game
