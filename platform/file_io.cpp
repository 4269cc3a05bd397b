// Whole-file reads of regular files only, and all-or-nothing writes (a new temporary file, flush,
// rename, flush of the folder).
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rt {

namespace {

// Names tried for the temporary file before the write gives up: each is taken only if nothing
// stands there, so a file or link left at one name just moves the write on to the next.
constexpr int kTemporaryAttempts = 100;

std::string reason(int error) { return std::strerror(error); }

// The error of a failed step, or an empty string.
std::string write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return reason(errno);
    if (n == 0) return "nothing was written";
    done += static_cast<size_t>(n);
  }
  return "";
}

// Flushes a folder's entries, the rename among them, to disk. A file system that cannot flush a
// folder says so with EINVAL; there is nothing more to do on it.
std::string sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return reason(errno);
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  return synced ? "" : reason(error);
}

}  // namespace

ReadResult read_whole_file(const std::string& path, std::size_t max_bytes, std::string& text) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
  if (!S_ISREG(st.st_mode)) return ReadResult::NotAFile;
  if (static_cast<std::size_t>(st.st_size) > max_bytes) return ReadResult::TooLarge;
  // Non-blocking, so that a pipe put in the file's place after the look cannot hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
  // Look again at what was opened: the path may have changed between the look and the open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::NotAFile;
  }
  std::string all;
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    all.append(chunk, static_cast<size_t>(n));
    if (all.size() > max_bytes) {  // it grew after the look
      ::close(fd);
      return ReadResult::TooLarge;
    }
  }
  ::close(fd);
  text = std::move(all);
  return ReadResult::Ok;
}

std::string temporary_name(const std::string& path, int attempt) {
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

std::string write_file_atomically(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create the folder " + folder;

  // O_EXCL with O_CREAT never follows a link at the name and never opens a file that was there.
  int fd = -1;
  std::string temp;
  for (int attempt = 0; attempt < kTemporaryAttempts && fd < 0; ++attempt) {
    temp = temporary_name(path, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return "cannot create " + temp + " (" + reason(errno) + ")";
  }
  if (fd < 0) return "cannot create a temporary file beside " + path + " (every name is taken)";

  std::string why = write_all(fd, text);
  if (why.empty() && ::fsync(fd) != 0) why = reason(errno);
  if (::close(fd) != 0 && why.empty()) why = reason(errno);
  if (!why.empty()) {
    ::unlink(temp.c_str());
    return "writing failed (" + why + ")";
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    why = reason(errno);
    ::unlink(temp.c_str());
    return "cannot replace " + path + " (" + why + ")";
  }
  why = sync_folder(folder);
  if (!why.empty()) return "the folder " + folder + " could not be flushed to disk (" + why + ")";
  return "";
}

}  // namespace rt
