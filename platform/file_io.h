// Whole-file reads and all-or-nothing writes for the game's data files.
#pragma once

#include <string>

namespace rt {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into text.
ReadResult read_whole_file(const std::string& path, std::string& text);

// Writes text to a temporary file beside path, flushes it to disk and renames it over path, so
// the file is either the old one or the whole new one. Creates the folder when needed. Returns an
// empty string on success, else what went wrong.
std::string write_file_atomically(const std::string& path, const std::string& text);

}  // namespace rt
