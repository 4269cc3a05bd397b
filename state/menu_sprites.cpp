// The faces of the menu buttons, the how-to-play panel and the menu's sounds.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "state/art.h"
#include "state/parts.h"

namespace game::state_parts {

namespace {

using namespace state_art;

// Draws the menu's pictures and synthesises its sounds in code. Button faces come from a table of
// name, caption, size and colour, while the pressed face and the how-to-play panel have drawing
// functions of their own; add_menu_sprites puts them all in the runtime's sprite bank. The sounds
// are functions that turn a sample rate into a buffer of samples, and add_state_sounds registers
// them by name. Other code reaches sprites and sounds through those names alone, so renaming one
// here means changing its users too.
constexpr rt::Bgr bgr(int r, int g, int b) {
  return static_cast<rt::Bgr>(b) << 16 | static_cast<rt::Bgr>(g) << 8 | static_cast<rt::Bgr>(r);
}
// Red sits in the low byte and blue in the third: 28, 110, 52 packs to 0x346E1C.
constexpr rt::Bgr kGreen = bgr(28, 110, 52);
constexpr rt::Bgr kBrightGreen = bgr(60, 160, 80);
constexpr rt::Bgr kNavyFace = bgr(40, 70, 140);
constexpr rt::Bgr kBrightNavy = bgr(70, 110, 200);
constexpr rt::Bgr kGoldFace = bgr(190, 140, 30);
constexpr rt::Bgr kOrange = bgr(200, 110, 30);
constexpr rt::Bgr kRed = bgr(150, 35, 35);
constexpr rt::Bgr kSocialBlue = bgr(45, 85, 170);

struct ButtonFace {
  const char* sprite;
  const char* caption;
  int w, h;
  rt::Bgr face;
};

// Every menu button's face; the second of a pair is the face while the pointer is over it.
constexpr ButtonFace kButtons[] = {
    {"but_team_match", "Team Match", 240, 44, kGreen},
    {"but_single", "Single Batsman", 240, 44, kGreen},
    {"sprite40", "Two Players", 240, 44, kGreen},
    {"sprite42", "Two Players", 240, 44, kBrightGreen},
    {"but_world_cup", "World Cup", 240, 44, kGoldFace},
    {"but_load", "Load Game", 240, 44, kNavyFace},
    {"but_how", "How to Play", 240, 44, kNavyFace},
    {"but_options", "Options", 120, 40, kOrange},
    {"but_save", "Save", 120, 40, kNavyFace},
    {"but_exit", "Exit", 120, 40, kRed},
    {"sprite716", "Restart", 120, 40, kOrange},
    {"but_quit_match", "Quit Match", 140, 40, kRed},
    {"sprite50", "Back to Field", 140, 40, kGreen},
    {"sprite51", "Back to Field", 140, 40, kBrightGreen},
    {"sprite45", "More Games", 120, 36, kNavyFace},
    {"sprite47", "More Games", 120, 36, kBrightNavy},
    {"but_social", "Follow Us", 120, 36, kSocialBlue},
    {"but_close", "Close", 90, 34, kRed},
};

// A button held down: sunk, darker, without a caption.
rt::SpriteDef pressed_face() {
  // The origin 65, 21 is half of 130 by 42, so the face is centred on the button's position.
  return art::drawn("sprite7", 130, 42, 65, 21, [](rt::Canvas& c, int) {
    art::fill_rounded(c, 0, 0, 130, 42, 8, rgba(10, 30, 16));
    art::rounded_gradient(c, 2, 3, 126, 37, 7, rgba(20, 60, 32), rgba(40, 100, 56));
    art::text_centred(c, 65, 22, "...", rgba(220, 240, 220), 16, true, false);
  });
}

// The how-to-play panel: what every control does.
constexpr const char* kHowToPlay[] = {
    "Choose a game: Team Match (you bat for both batsmen), Single Batsman (you",
    "bat for one of them; your partner's balls are simulated), Two Players (you",
    "tap where each ball pitches) or World Cup.",
    "",
    "Tap the field to call for the next ball: the bowler runs in and bowls.",
    "Tap a sector around the batsman to aim the shot and swing: the point of",
    "the swing at which the bat meets the ball gives the shot its power.",
    "Numpad 0 or Loft: loft the shot over the field (it may be caught).",
    "Numpad + or Run: run between the wickets.",
    "W / E (or numpad / and *): step across the crease.",
    "Left and right arrows: set the spin.   Space: take the pace from the needle.",
    "Arrow keys on the menus: look around the screens.",
    "",
    "S: menus and scoreboard     D: back to the field     Ctrl: restart",
};

// The origin is the top-left corner, so text positions count from where the panel is placed. Text
// lines advance 22 and empty ones 10: from y 64, the twelve text lines and two gaps put the last
// line at 326. The tests press Close at 540 with the panel at 150, which is 390 in here, so there
// is little room for more lines.
rt::SpriteDef how_to_play_panel() {
  return art::drawn("how_to_play", 640, 440, 0, 0, [](rt::Canvas& c, int) {
    art::fill_rounded(c, 6, 0, 628, 436, 12, rgba(250, 204, 70));
    art::rounded_gradient(c, 9, 3, 622, 430, 10, rgba(20, 36, 76), rgba(10, 20, 44));
    heading(c, 320, 30, "HOW TO PLAY", 24);
    double y = 64;
    for (const char* line : kHowToPlay) {
      if (*line != '\0') c.text(26, y, line, kCream, "", 12, false);
      y += *line == '\0' ? 10 : 22;
    }
  });
}

// ---- sounds ----

std::vector<float> click(int rate) {
  // 45 ms, rounded down: 992 samples at 22050.
  const int n = rate * 45 / 1000;
  std::vector<float> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // By the end the envelope is down to about exp(-6.3), or 0.002, so the sound stops without an
    // audible step.
    const double env = std::exp(-t * 140.0);
    out[static_cast<std::size_t>(i)] =
        static_cast<float>(0.6 * env * std::sin(2 * std::numbers::pi * 1900 * t) +
                           0.25 * env * std::sin(2 * std::numbers::pi * 950 * t));
  }
  return out;
}

// A short, bright tune in C major with a bass line, for the menus; it loops cleanly.
std::vector<float> menu_tune(int rate) {
  struct Note {
    int midi;  // 0 is a rest
    double beats;
  };
  constexpr Note melody[] = {
      {76, 1}, {79, 1}, {81, 1}, {79, 1}, {76, 1}, {74, 1}, {72, 2},
      {74, 1}, {76, 1}, {79, 1}, {84, 1}, {83, 1}, {81, 1}, {79, 2},
      {81, 1}, {79, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 1}, {76, 1}, {79, 1},
      {81, 1}, {79, 1}, {76, 1}, {74, 1}, {72, 3}, {0, 1},
  };
  constexpr Note bass[] = {{48, 4}, {43, 4}, {45, 4}, {41, 4}, {48, 4}, {43, 4}, {41, 4}, {48, 4}};
  constexpr double kBeat = 0.22;  // seconds
  // The melody alone sets the length: 32 beats of 0.22 s, or 7.04 s. The bass also adds up to 32
  // beats; keep the two equal, since a longer bass is cut off and a shorter one leaves the end of
  // the loop without it.
  double total_beats = 0;
  for (const Note& n : melody) total_beats += n.beats;
  const auto length = static_cast<std::size_t>(total_beats * kBeat * rate);
  std::vector<float> out(length, 0.0f);

  // Adds one line of notes into the shared buffer, so voices mix in whatever order they are
  // called.
  const auto voice = [&](const Note* notes, std::size_t count, double volume, bool soft) {
    double start = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const Note& n = notes[k];
      const double dur = n.beats * kBeat;
      if (n.midi > 0) {
        // Equal temperament around note 69 at 440 Hz; 12 steps up doubles the frequency.
        const double f = 440.0 * std::pow(2.0, (n.midi - 69) / 12.0);
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count_samples = static_cast<std::size_t>(dur * rate);
        // The second bound keeps a note from writing past the buffer.
        for (std::size_t i = 0; i < count_samples && first + i < length; ++i) {
          const double t = static_cast<double>(i) / rate;
          const double attack = std::min(1.0, t / 0.01);
          const double release = std::min(1.0, (dur - t) / 0.04);
          // Each note rises from zero over 10 ms and falls back over its last 40 ms, so
          // neighbouring notes, and the loop's end and start, join without a click. The soft voice
          // decays at half the rate, which lets its four-beat notes ring on.
          const double env = attack * std::max(0.0, release) * std::exp(-t * (soft ? 1.5 : 3.0));
          const double w = 2 * std::numbers::pi * f * t;
          const double tone = std::sin(w) + 0.3 * std::sin(2 * w) + 0.12 * std::sin(3 * w);
          out[first + i] += static_cast<float>(volume * env * tone);
        }
      }
      // Outside the test for a pitch, so a rest still takes up its time.
      start += dur;
    }
  };
  voice(melody, std::size(melody), 0.28, false);
  voice(bass, std::size(bass), 0.22, true);
  // At these volumes the sum stays below (0.28 + 0.22) * 1.42 = 0.71, so the clamp only acts if
  // volumes or partials are raised.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace

void add_menu_sprites(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  for (const ButtonFace& b : kButtons) bank.add(art::button(b.sprite, b.caption, b.w, b.h, b.face));
  bank.add(pressed_face());
  bank.add(how_to_play_panel());
}

void add_state_sounds(rt::Runtime& rt) {
  // The generator itself is handed over, not its samples, together with the rate 22050.
  rt.sound().add({"sound0", 22050, click});
  rt.sound().add({"sound6", 22050, menu_tune});
}

}  // namespace game::state_parts
