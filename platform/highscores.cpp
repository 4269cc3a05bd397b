// The high-score table: ten entries kept as JSON in the data folder. A damaged file is not fatal:
// the table starts empty and the player is told once.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/runtime.h"

namespace rt {

namespace {

constexpr size_t kEntries = 10;
constexpr const char* kDamaged = "The high-score table could not be read; a new one was started.";

enum class TableState { Ok, Missing, Damaged };

TableState read_table(const std::string& path, std::vector<HighscoreEntry>& out) {
  out.clear();
  std::string text;
  const ReadResult r = read_whole_file(path, text);
  if (r == ReadResult::Missing) return TableState::Missing;
  if (r == ReadResult::Failed) return TableState::Damaged;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array() || j.size() > kEntries) return TableState::Damaged;
  for (const auto& e : j) {
    if (!e.is_object() || !e.contains("name") || !e.contains("score") || !e["name"].is_string() ||
        !e["score"].is_number_integer())
      return (out.clear(), TableState::Damaged);
    out.push_back({e["name"].get<std::string>(), e["score"].get<long long>()});
  }
  // Keep the table in order whatever the file says.
  // (An insertion sort keeps equal scores in the file's order; the table has ten entries.)
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t k = i; k > 0 && out[k - 1].score < out[k].score; --k) std::swap(out[k - 1], out[k]);
  return TableState::Ok;
}

}  // namespace

std::vector<HighscoreEntry> Runtime::highscore_table() const {
  std::vector<HighscoreEntry> table;
  read_table(paths_.highscores(), table);
  return table;
}

void Runtime::show_highscores(const HighscoreStyle& style) {
  std::vector<HighscoreEntry> table;
  if (read_table(paths_.highscores(), table) == TableState::Damaged && highscore_notice_.empty())
    highscore_notice_ = kDamaged;

  // The runtime's score enters when the table has room or it beats the lowest entry; it goes
  // below entries of the same score.
  const auto value = static_cast<long long>(score_);
  int new_index = -1;
  if (table.size() < kEntries || value > table.back().score) {
    auto at = std::find_if(table.begin(), table.end(),
                           [value](const HighscoreEntry& e) { return e.score < value; });
    new_index = static_cast<int>(at - table.begin());
    std::string name = front_ ? front_->ask_name(*this) : std::string();
    if (name.empty()) name = "Player";
    table.insert(at, HighscoreEntry{name, value});
    if (table.size() > kEntries) table.resize(kEntries);
    nlohmann::json j = nlohmann::json::array();
    for (const auto& e : table) j.push_back({{"name", e.name}, {"score", e.score}});
    // A table that cannot be written is still shown; the next show tries again.
    write_file_atomically(paths_.highscores(), j.dump(1));
  }
  if (front_) front_->highscores(*this, table, new_index, style);
}

}  // namespace rt
