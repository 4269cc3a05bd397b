// Saving and loading the counters: one JSON object, every counter under its own name, each read
// back only when it is within the range a game can give it.
#include "core/counters.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/counters_visit.h"

namespace game {

void Counters::to_json(nlohmann::json& out) const {
  out = nlohmann::json::object();
  // visit is non-const only so that loading can write through it; reading does not change anything.
  const_cast<Counters*>(this)->visit([&out](const std::string& name, double& value) {
    out[name] = value;
  });
}

std::string Counters::misfit(const nlohmann::json& in) const {
  if (!in.is_object()) return "its counters are damaged";
  std::string why;
  const_cast<Counters*>(this)->visit_ranged([&](const std::string& name, double&, const CounterRange& range) {
    if (!why.empty()) return;
    const auto it = in.find(name);
    if (it == in.end()) {
      why = "the counter " + name + " is missing";
    } else if (!it->is_number()) {
      why = "the counter " + name + " is not a number";
    } else if (!range.holds(it->get<double>())) {
      why = "the counter " + name + " is out of range";
    }
  });
  return why;
}

bool Counters::from_json(const nlohmann::json& in) {
  if (!misfit(in).empty()) return false;
  visit([&in](const std::string& name, double& value) { value = in[name].get<double>(); });
  return true;
}

Counters& counters(rt::Runtime& rt) {
  // Only game::install sets the runtime's global state, and it always sets a Counters.
  rt::GlobalState* g = rt.globals();
  if (g == nullptr) throw std::logic_error("the game's counters are not installed in this runtime");
  return static_cast<Counters&>(*g);
}

}  // namespace game
