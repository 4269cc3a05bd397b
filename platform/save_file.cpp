/*
 * Seals a state's text under a one-line header and opens it again. Sealing hashes the text and
 * puts the start, the digest and a newline before it. Opening checks the same pieces from front to
 * back and fills the caller's string only once the digest matches.
 */
#include "platform/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/sha256.h"

namespace rt {

namespace {

const std::string& header_start() {
  static const std::string start = "cricket-savegame " + std::to_string(kSaveVersion) + " sha256 ";
  return start;
}
constexpr std::size_t kDigestDigits = 64;

// The first version wrote the state's JSON alone, its format and version inside it.
bool is_first_version(const std::string& file) {
  if (file.empty() || file.front() != '{') return false;
  const auto j = nlohmann::json::parse(file, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  const auto format = j.find("format"), version = j.find("version");
  return format != j.end() && *format == "cricket-savegame" && version != j.end() &&
         version->is_number_integer() && *version == 1;
}

}  // namespace

std::string seal_saved_game(const std::string& state_text) {
  return header_start() + sha256_hex(state_text) + "\n" + state_text;
}

Unsealed unseal_saved_game(const std::string& file, std::string& state_text) {
  const std::string& start = header_start();
  // For version 2 the start is 26 characters, so body is 26 + 64 + 1 = 91. The size test below
  // comes first, which keeps index 90 within the file.
  const std::size_t body = start.size() + kDigestDigits + 1;
  if (file.size() < body || file.compare(0, start.size(), start) != 0 || file[body - 1] != '\n')
    return is_first_version(file) ? Unsealed::OlderVersion : Unsealed::Damaged;
  const std::string_view rest = std::string_view(file).substr(body);
  if (file.compare(start.size(), kDigestDigits, sha256_hex(rest)) != 0) return Unsealed::Damaged;
  state_text.assign(rest);
  return Unsealed::Whole;
}

}  // namespace rt
