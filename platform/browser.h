// Opens web addresses with the desktop's opener, started without a shell and with the address as
// one argument. Where no desktop or opener exists nothing happens. Every request is logged.
#pragma once

#include <string>
#include <vector>

namespace rt {

class Browser {
 public:
  // When false (tests, headless) addresses are only logged.
  void set_enabled(bool on) { enabled_ = on; }
  bool open(const std::string& url);  // true when an opener was started
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool enabled_ = false;
  std::vector<std::string> opened_;
};

}  // namespace rt
