// Keeps ALSA's library messages off stderr while it lives. Where there is no sound card, SDL's ALSA
// backend fails to open and ALSA prints a screen of errors on its way; SDL then goes on to the next
// driver or the game stays silent, so the messages tell the player nothing.
#pragma once

namespace rt {

class QuietAlsa {
 public:
  QuietAlsa();   // silences ALSA's error printing, if ALSA is on the machine
  ~QuietAlsa();  // puts ALSA's own printing back
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  void* library_ = nullptr;
};

}  // namespace rt
