// The saved game's file: a first line that names the format, its version and the SHA-256 digest of
// the rest, then the game's state as JSON text. The digest is checked before the rest is read, so
// a file changed in any byte is refused whole.
#pragma once

#include <cstddef>
#include <string>

namespace rt {

// The version of the state's JSON inside the file; a save of another version is not loaded.
inline constexpr int kSaveVersion = 2;
// A real save is about 110 KB; this leaves room for many times as many instances.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;

std::string seal_saved_game(const std::string& state_text);

enum class Unsealed {
  Whole,         // state_text holds the state as it was written
  Damaged,       // changed, cut short, or not a saved game of this game
  OlderVersion,  // a save of the first version, which carried no digest
};
Unsealed unseal_saved_game(const std::string& file, std::string& state_text);

}  // namespace rt
