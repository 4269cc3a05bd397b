// The high-score table: ten entries kept as JSON in the data folder. A damaged file is not fatal:
// the entries that can be read are kept (a file that cannot be read at all gives an empty table),
// and the player is told once.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/runtime.h"
#include "platform/save_limits.h"

namespace rt {

namespace {

constexpr size_t kEntries = 10;
// Ten entries take a few hundred bytes; anything much larger is not a table of this game's.
constexpr size_t kMaxTableBytes = 64 * 1024;
constexpr const char* kDamaged = "The high-score table could not be read; a new one was started.";
constexpr const char* kEntriesLeftOut = "Some entries of the high-score table were damaged and were left out.";
constexpr long long kMaxScore = static_cast<long long>(save_limits::kMaxScore);

enum class TableState { Ok, Missing, Damaged, EntriesLeftOut };

bool readable_entry(const nlohmann::json& e) {
  if (!e.is_object() || !e.contains("name") || !e.contains("score") || !e["name"].is_string()) return false;
  const nlohmann::json& s = e["score"];
  if (s.is_number_unsigned()) return s.get<unsigned long long>() <= static_cast<unsigned long long>(kMaxScore);
  return s.is_number_integer() && s.get<long long>() >= -kMaxScore && s.get<long long>() <= kMaxScore;
}

// The best ten entries, best first; equal scores keep the file's order.
TableState read_table(const std::string& path, std::vector<HighscoreEntry>& out) {
  out.clear();
  std::string text;
  const ReadResult r = read_whole_file(path, kMaxTableBytes, text);
  if (r == ReadResult::Missing) return TableState::Missing;
  if (r != ReadResult::Ok) return TableState::Damaged;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return TableState::Damaged;
  bool left_out = false;
  for (const auto& e : j) {
    if (!readable_entry(e)) {
      left_out = true;
      continue;
    }
    out.push_back({e["name"].get<std::string>(), e["score"].get<long long>()});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const HighscoreEntry& a, const HighscoreEntry& b) { return a.score > b.score; });
  if (out.size() > kEntries) out.resize(kEntries);
  return left_out ? TableState::EntriesLeftOut : TableState::Ok;
}

// The runtime's score as a table entry; a score that is no number enters as 0.
long long entry_score(double score) {
  if (!std::isfinite(score)) return 0;
  return static_cast<long long>(std::clamp(score, -save_limits::kMaxScore, save_limits::kMaxScore));
}

}  // namespace

std::vector<HighscoreEntry> Runtime::highscore_table() const {
  std::vector<HighscoreEntry> table;
  read_table(paths_.highscores(), table);
  return table;
}

void Runtime::show_highscores(const HighscoreStyle& style) {
  std::vector<HighscoreEntry> table;
  const TableState state = read_table(paths_.highscores(), table);
  if ((state == TableState::Damaged || state == TableState::EntriesLeftOut) && highscore_notice_.empty()) {
    highscore_notice_ = state == TableState::Damaged ? kDamaged : kEntriesLeftOut;
    message(highscore_notice_);
  }

  // The runtime's score enters when the table has room or it beats the lowest entry; it goes
  // below entries of the same score.
  const long long value = entry_score(score_);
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
    write_file_atomically(paths_.highscores(), j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  if (front_) front_->highscores(*this, table, new_index, style);
}

}  // namespace rt
