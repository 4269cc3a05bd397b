// Whole-file reads and all-or-nothing writes for the game's data files.
#pragma once

#include <cstddef>
#include <string>

namespace rt {

enum class ReadResult {
  Ok,
  Missing,   // nothing at the path
  NotAFile,  // a folder, a pipe, a device: never opened for reading
  TooLarge,  // a regular file larger than the caller allows
  Failed,    // it could not be opened or read
};

// Reads the whole of a regular file of at most max_bytes into text. Anything that is not a regular
// file is refused before it is read, so a pipe or a device at the path cannot hang the game or fill
// its memory. text is changed only when the result is Ok.
ReadResult read_whole_file(const std::string& path, std::size_t max_bytes, std::string& text);

// The name of the temporary file that the attempt-th try of a write of path uses: beside path, so
// the rename stays within one folder, and unique to this process.
std::string temporary_name(const std::string& path, int attempt);

// Writes text to a new temporary file beside path (created exclusively, never through a link that
// stands at its name), flushes it to disk, renames it over path and flushes the folder, so the file
// is either the old one or the whole new one. Creates the folder when needed. Returns an empty
// string on success, else what went wrong.
std::string write_file_atomically(const std::string& path, const std::string& text);

}  // namespace rt
