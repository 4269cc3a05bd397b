#include "platform/quiet_alsa.h"

#include <dlfcn.h>

namespace rt {
namespace {

// ALSA's error handler type and setter (alsa/error.h), declared here so that building needs no
// ALSA headers: SDL loads the library at run time, and so does this.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

SetAlsaErrorHandler setter(void* library) {
  return library ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
  if (auto set = setter(library_)) set(say_nothing);
}

QuietAlsa::~QuietAlsa() {
  if (!library_) return;
  if (auto set = setter(library_)) set(nullptr);  // null: ALSA's default handler
  dlclose(library_);
}

}  // namespace rt
