// The game runtime: one scene of typed instances, stepped frame by frame in a fixed phase order.
// Game code never touches SDL; it talks to this class. A FrontEnd (window or headless) feeds it input,
// runs frames and draws what it produces.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/keys.h"
#include "platform/sprites.h"
#include "platform/sound.h"

namespace rt {

class Runtime;
class Canvas;
class ContactIndex;
struct Instance;
struct PhaseLists;

using TypeId = int;
inline constexpr TypeId kNoType = -1;
inline constexpr int kTimerCount = 12;

// Colours are blue-green-red integers: 255 is red, 65280 green, 16711680 blue.
using Bgr = std::uint32_t;
inline constexpr Bgr kWhite = 16777215;

using Handler = std::function<void(Runtime&, Instance& self)>;
using ContactHandler = std::function<void(Runtime&, Instance& self, Instance& other)>;

// An axis-aligned rectangle in scene coordinates.
struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
  bool overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// An instance's twelve countdowns (0 = not running), read and set as an array: `timers[k] = n`.
// Starting a timer on an instance that has none running tells the runtime, so that the timer phase
// visits only the instances with a running timer.
class Timers {
 public:
  // One timer, as game code sets and reads it.
  class Slot {
   public:
    operator int() const { return t_.v_[k_]; }
    Slot& operator=(int v) {
      t_.set(k_, v);
      return *this;
    }
    Slot(const Slot&) = default;
    Slot& operator=(const Slot& o) { return *this = static_cast<int>(o); }
    Slot& operator+=(int d) { return *this = static_cast<int>(*this) + d; }
    Slot& operator-=(int d) { return *this = static_cast<int>(*this) - d; }

   private:
    friend class Timers;
    Slot(Timers& t, std::size_t k) : t_(t), k_(k) {}
    Timers& t_;
    std::size_t k_;
  };

  Timers() = default;
  // A copy takes the counts only: it belongs to no instance of the runtime until one adopts it.
  Timers(const Timers& o) : v_(o.v_) {}
  Timers& operator=(const Timers& o) {
    v_ = o.v_;
    told_if_running();
    return *this;
  }

  Slot operator[](std::size_t k) { return Slot(*this, k); }
  int operator[](std::size_t k) const { return v_[k]; }
  void fill(int v) {
    v_.fill(v);
    told_if_running();
  }
  const std::array<int, kTimerCount>& values() const { return v_; }
  const int* begin() const { return v_.data(); }
  const int* end() const { return v_.data() + kTimerCount; }
  static constexpr std::size_t size() { return kTimerCount; }
  // Whether any count is set (negative ones too, though they never run down).
  bool any() const {
    for (int v : v_)
      if (v != 0) return true;
    return false;
  }

 private:
  friend class Runtime;
  void set(std::size_t k, int v) {
    v_[k] = v;
    if (v != 0) tell();
  }
  void told_if_running() {
    if (any()) tell();
  }
  void tell() {
    if (!listed_ && starts_ != nullptr) {
      listed_ = true;
      starts_->push_back(owner_);
    }
  }
  std::array<int, kTimerCount> v_{};
  // Set by the runtime for the instances it owns: where a start is told, and whose timers these are.
  std::vector<Instance*>* starts_ = nullptr;
  Instance* owner_ = nullptr;
  bool listed_ = false;  // on the runtime's list of instances with a running timer, or told
};

// One thing in the scene. Fields are public plain data; the runtime owns every instance.
struct Instance {
  std::int64_t id = 0;
  TypeId type = kNoType;
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double hspeed = 0, vspeed = 0;
  double gravity = 0, gravity_direction = 270;
  SpriteId sprite = kNoSprite;
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  Bgr tint = kWhite;
  double alpha = 1;
  bool visible = true;
  SpriteId mask = kNoSprite;  // kNoSprite: the mask is the instance's own sprite
  int depth = 0;
  Timers timers;

  bool alive = true;           // false once destroyed; such an instance takes part in nothing
  bool pointer_inside = false; // for enters / leaves
  double direction_memory = 0; // the direction kept while the speed is 0
  const SpriteBank* bank = nullptr;  // set by the runtime; gives image_number()
  // The contact phase's copy of the mask, good while contact_phase matches the phase's count, and
  // the instance's place in its type's grid. What the mask was worked out from (place, mask
  // sprite, scale, the sprites' epoch): in a later phase, while those stay, it is still true.
  Rect contact_mask;
  bool contact_has_mask = false;
  std::uint64_t contact_phase = 0;
  int contact_slot = -1;
  double contact_x = 0, contact_y = 0, contact_xscale = 0, contact_yscale = 0;
  SpriteId contact_from = kNoSprite;
  std::uint64_t contact_epoch = 0;
  std::uint8_t listed = 0;  // the runtime's phase lists the instance is on (phase_lists.h)

  // Derived views of (hspeed, vspeed). Directions are degrees, counter-clockwise, y down.
  double speed() const;
  double direction() const;
  void set_speed(double s);          // keeps direction
  void set_direction(double deg);    // keeps speed
  void set_motion(double speed, double deg);
  void stop() { hspeed = vspeed = 0; }
  void jump_to(double nx, double ny) { x = nx; y = ny; }
  void jump_to_start() { x = xstart; y = ystart; }
  // Heads for (tx, ty) at the given speed (sets hspeed/vspeed; does not stop on arrival).
  void move_toward(double tx, double ty, double speed);
  // Shows a sprite from a frame at a speed (image frames per game frame).
  void show(SpriteId s, double frame = 0, double speed = 1);
  double image_number() const;  // frame count of the current sprite (1 when none)
};

struct PortRect { int x = 0, y = 0, w = 0, h = 0; };

// A camera shows a scene rectangle in a window port. It may follow an instance (or the first
// instance of a type) with borders: the followed instance is kept at least hborder / vborder from
// the edges; a border of half the size or more centres it.
struct Camera {
  std::string name;
  bool visible = false;
  double x = 0, y = 0, w = 640, h = 400;  // scene rectangle
  PortRect port{0, 0, 640, 400};
  std::int64_t follow_id = 0;             // 0: none
  TypeId follow_type = kNoType;           // used when follow_id is 0
  double hborder = 320, vborder = 200;
  int draw_order = 0;                     // ports are drawn (and take the pointer) in this order; later on top
  // A camera attached to another one keeps its scene corner at that camera's plus an offset (after
  // the other has followed its target), so two ports can show one continuous picture.
  int attached_to = -1;
  double attach_dx = 0, attach_dy = 0;

  // A camera showing the scene rectangle (x, y, w, h) in a window port.
  static Camera showing(std::string camera_name, bool shown, double sx, double sy, double sw, double sh,
                        PortRect in_port, int order = 0) {
    Camera c;
    c.name = std::move(camera_name);
    c.visible = shown;
    c.x = sx;
    c.y = sy;
    c.w = sw;
    c.h = sh;
    c.port = in_port;
    c.draw_order = order;
    return c;
  }
};

// What a type declares. Types are registered once, in a fixed order that decides contact order.
struct TypeDef {
  std::string name;
  SpriteId sprite = kNoSprite;
  int depth = 0;
  bool visible = true;

  Handler on_create, on_destroy, on_step, on_draw;
  std::array<Handler, kTimerCount> on_timer;
  std::vector<std::pair<TypeId, ContactHandler>> on_contact;  // in declaration order
  Handler on_pressed, on_held, on_enter, on_leave;
  std::vector<std::pair<Key, Handler>> on_key_pressed, on_key_held, on_key_released;
};

// Kinds of drawn effect.
enum class EffectKind { Ring, Flare, Firework };
enum class EffectSize { Small, Medium };

struct Effect {
  EffectKind kind;
  EffectSize size;
  double x, y;
  Bgr colour;
  bool above;
  int age = 0;  // frames since it was made
};
// How many frames an effect of a kind stays before it vanishes.
int effect_lifetime(EffectKind kind);

// Options of the high-score table's display.
struct HighscoreStyle {
  bool background = false;
  bool border = true;
  Bgr new_colour = 255;
  Bgr other_colour = 0;
  std::string font = "Times New Roman";
  int font_size = 10;
};

struct HighscoreEntry {
  std::string name;
  long long score = 0;
};

// Pointer and keyboard state that a front end sets before each frame. The edges (left_pressed,
// pressed, released) count in one frame: the runtime clears them when the frame ends.
struct InputState {
  double window_x = -1, window_y = -1;  // logical window coordinates
  bool left_down = false;
  bool left_pressed = false;   // went down since the last frame
  std::array<bool, kKeyCount> down{};
  std::array<bool, kKeyCount> pressed{};
  std::array<bool, kKeyCount> released{};
};

// Game-wide state that is not an instance (the counters). The game supplies one; the runtime saves,
// loads and re-creates it with the scene.
class GlobalState {
 public:
  virtual ~GlobalState() = default;
  virtual void to_json(nlohmann::json& out) const = 0;
  // What in the data does not fit (for the player's message), or an empty string when it all does.
  virtual std::string misfit(const nlohmann::json& in) const = 0;
  // Returns false (and changes nothing) when the data does not fit.
  virtual bool from_json(const nlohmann::json& in) = 0;
  virtual void reset() = 0;
};

// The game's own data about a runtime (the handles it found after registering its types). The game
// sets it once; the runtime keeps it across restarts and loads and frees it with itself.
class GameData {
 public:
  virtual ~GameData() = default;
};

// Services that block the caller in a window but are recorded headless. The window front end
// implements them with a nested loop that keeps drawing and answering; the headless one records.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual void message(Runtime& rt, const std::string& text) = 0;
  virtual void highscores(Runtime& rt, const std::vector<HighscoreEntry>& table, int new_index,
                          const HighscoreStyle& style) = 0;
  // Asks for the name of a new high-score entry; returns it.
  virtual std::string ask_name(Runtime& rt) = 0;
  virtual void pause(Runtime& rt, int milliseconds) = 0;
  virtual void set_caption(const std::string& caption) = 0;
};

// Where the runtime keeps its files: the save, the high-score table. Defaults to the XDG data folder.
struct Paths {
  std::string data_dir;  // created on first write
  static Paths from_environment(const std::string& app_name = "cricket");
  std::string savegame() const { return data_dir + "/savegame"; }
  std::string highscores() const { return data_dir + "/highscores.json"; }
};

class Runtime {
 public:
  // The scene builder creates the placed instances and runs the scene's creation code. It is run
  // at start and at every restart.
  using SceneBuilder = std::function<void(Runtime&)>;

  Runtime(Paths paths, std::uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // ---- set-up (before start) ----
  SpriteBank& sprites() { return sprites_; }
  const SpriteBank& sprites() const { return sprites_; }
  SpriteId sprite(const std::string& name) const { return sprites_.id(name); }  // throws if unknown
  TypeId register_type(const std::string& name, const std::string& sprite = "", int depth = 0,
                       bool visible = true);
  TypeId type_id(const std::string& name) const;  // throws std::out_of_range if unknown
  std::optional<TypeId> find_type(const std::string& name) const;
  TypeDef& type(TypeId t) { return types_.at(t); }
  TypeDef& type(const std::string& name) { return types_.at(type_id(name)); }
  const TypeDef& type(TypeId t) const { return types_.at(t); }
  const std::string& type_name(TypeId t) const { return types_.at(t).name; }
  int type_count() const { return static_cast<int>(types_.size()); }

  // Handler attachment; contact handlers are run in the order they are declared here.
  void on_create(TypeId t, Handler h) { attach(type(t).on_create, std::move(h)); }
  void on_destroy(TypeId t, Handler h) { attach(type(t).on_destroy, std::move(h)); }
  void on_step(TypeId t, Handler h) { attach(type(t).on_step, std::move(h)); }
  void on_draw(TypeId t, Handler h) { attach(type(t).on_draw, std::move(h)); }
  void on_timer(TypeId t, int k, Handler h) { attach(type(t).on_timer.at(k), std::move(h)); }
  void on_contact(TypeId t, TypeId other, ContactHandler h) {
    type(t).on_contact.emplace_back(other, std::move(h));
    ++handlers_version_;
  }
  void on_pressed(TypeId t, Handler h) { attach(type(t).on_pressed, std::move(h)); }
  void on_held(TypeId t, Handler h) { attach(type(t).on_held, std::move(h)); }
  void on_enter(TypeId t, Handler h) { attach(type(t).on_enter, std::move(h)); }
  void on_leave(TypeId t, Handler h) { attach(type(t).on_leave, std::move(h)); }
  void on_key_pressed(TypeId t, Key k, Handler h) { type(t).on_key_pressed.emplace_back(k, std::move(h)); }
  void on_key_held(TypeId t, Key k, Handler h) { type(t).on_key_held.emplace_back(k, std::move(h)); }
  void on_key_released(TypeId t, Key k, Handler h) { type(t).on_key_released.emplace_back(k, std::move(h)); }

  void set_scene_builder(SceneBuilder b) { scene_builder_ = std::move(b); }
  void set_globals(std::unique_ptr<GlobalState> g) { globals_ = std::move(g); }
  GlobalState* globals() { return globals_.get(); }
  void set_game_data(std::unique_ptr<GameData> d) { game_data_ = std::move(d); }
  GameData* game_data() { return game_data_.get(); }
  const GameData* game_data() const { return game_data_.get(); }
  void set_front_end(FrontEnd* f) { front_ = f; }
  FrontEnd* front_end() { return front_; }

  // Cameras are declared with the scene's defaults; restart puts them back to these.
  int add_camera(const Camera& c);
  Camera& camera(int index) { return cameras_.at(index); }
  Camera& camera(const std::string& name);
  const std::vector<Camera>& cameras() const { return cameras_; }
  // The topmost visible camera whose port holds a window point (null when none does).
  const Camera* camera_at(double wx, double wy) const;
  // The scene point under a window point, through that camera; false when no camera's port holds it.
  bool window_to_scene(double wx, double wy, double& sx, double& sy) const;
  int window_width() const { return window_w_; }
  int window_height() const { return window_h_; }
  void set_window_size(int w, int h) { window_w_ = w; window_h_ = h; }

  // Builds the scene (first start). Also used by restart.
  void start();

  // ---- one frame ----
  InputState& input() { return input_; }
  // Runs one frame in the contract's order; drawing runs the draw handlers (into canvas when given).
  void frame(Canvas* canvas = nullptr);
  // Draws the current state without running a frame (used by pause and modal loops, and for images).
  // Only visible instances are drawn: their draw handler, else their sprite. With no canvas (or no
  // visible camera) the draw handlers still run once, so what they set (the score) is set.
  void draw(Canvas* canvas);
  std::int64_t frame_number() const { return frame_number_; }
  bool ended() const { return ended_; }

  // ---- instances ----
  Instance& create(TypeId t, double x, double y);
  Instance& create(const std::string& type, double x, double y) { return create(type_id(type), x, y); }
  void destroy(Instance& inst, bool run_handler = true);
  void destroy_all(TypeId t);
  // Destroys every instance whose mask covers the point.
  void destroy_at(double x, double y);
  // Changes the type keeping id, place and fields. The new type's sprite is shown unless keep_sprite.
  void change_type(Instance& inst, TypeId to, bool run_handlers = false, bool keep_sprite = false);
  void change_all(TypeId from, TypeId to, bool run_handlers = false);

  Instance* find(std::int64_t id);
  // Live instances of a type, in creation order.
  std::vector<Instance*> all(TypeId t);
  // Visits the live instances of a type that exist when it begins (no allocation per call).
  template <class F> void for_each(TypeId t, F&& f) {
    const auto& members = by_type_.at(static_cast<size_t>(t));
    if (members.size() <= 1) {
      // Nothing to copy: the one instance there is.
      if (!members.empty()) {
        Instance* i = members.front();
        touched(i);
        f(*i);
      }
      return;
    }
    ScratchList list(*this, t);
    for (Instance* i : list.items())
      if (i->alive) {
        touched(i);
        f(*i);
      }
  }
  Instance* first(TypeId t);
  int count(TypeId t) const;
  bool one(TypeId t) const { return count(t) == 1; }
  bool none(TypeId t) const { return count(t) == 0; }
  // An instance of the type whose mask contains the point (or that stands exactly on it when it has
  // no mask).
  Instance* instance_at(TypeId t, double x, double y);
  bool shows(const Instance& inst, SpriteId s) const { return inst.sprite == s; }
  bool any_shows(TypeId t, SpriteId s);
  // The mask rectangle in scene coordinates, or nothing for a blank look. Rectangles are exact
  // (not rounded to pixels) and half-open; image_angle does not turn them.
  std::optional<Rect> mask_rect(const Instance& inst) const {
    const SpriteId m = inst.mask != kNoSprite ? inst.mask : inst.sprite;
    if (m < 0 || m >= sprites_.size()) return std::nullopt;
    const MaskBox& box = sprites_.mask_box(m);
    if (box.none) return std::nullopt;
    // Scaled about the origin; a negative scale mirrors the box.
    double x0 = inst.x + box.left * inst.image_xscale;
    double x1 = inst.x + box.right * inst.image_xscale;
    double y0 = inst.y + box.top * inst.image_yscale;
    double y1 = inst.y + box.bottom * inst.image_yscale;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return Rect{x0, y0, x1, y1};
  }
  bool overlaps(const Instance& a, const Instance& b) const;
  // Bounce off another instance: reverse the speed component that made the overlap and step back.
  void bounce(Instance& self, const Instance& other);
  // Off, every port is painted from its black up, hidden instances included: the reference the
  // tests hold the skipping of hidden drawing to.
  void set_draw_occlusion(bool on) { draw_occlusion_ = on; }
  // Off, contacts are found by checking every pair one by one: the reference the tests hold the
  // contact index to.
  void set_contact_broad_phase(bool on) { contact_broad_phase_ = on; }
  // Off, every phase reads through every instance to find the ones it concerns: the reference the
  // tests hold the phases' own lists of instances to.
  void set_phase_lists(bool on);
  // Every instance in creation order, live or not yet removed (for saving and tests).
  const std::vector<std::unique_ptr<Instance>>& instances() const {
    if (tracking_touches_) touched_all_ = true;
    return instances_;
  }

  // ---- randomness: one seeded generator, part of the saved state ----
  int random_int(int n);                 // 0 .. n-1
  bool dice(int n) { return random_int(n) == 0; }  // true with chance 1 in n
  double random_direction8();            // one of 0, 45, ..., 315
  std::mt19937_64& rng() { return rng_; }

  // ---- drawing (inside draw handlers) ----
  // Without a picture to draw into (a headless frame, a port that hides it) they return at once.
  void draw_sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, Bgr tint = kWhite, double alpha = 1) {
    if (canvas_ != nullptr) paint_sprite(s, frame, x, y, xscale, yscale, angle, tint, alpha);
  }
  void draw_self(const Instance& inst);
  void draw_text(double x, double y, const std::string& text) {
    if (canvas_ != nullptr) paint_text(x, y, text);
  }
  // Sets the runtime's score to value and draws caption followed by the value.
  void draw_score(double x, double y, const std::string& caption, double value) {
    score_ = value;
    if (canvas_ != nullptr) paint_score(x, y, caption, value);
  }
  void draw_score(double x, double y, const char* caption, double value) {
    score_ = value;
    if (canvas_ != nullptr) paint_score(x, y, caption, value);
  }
  void set_font(const std::string& name, int size = 0, bool bold = false);
  void set_colour(Bgr c) { draw_colour_ = c; }
  Bgr colour() const { return draw_colour_; }
  Canvas* canvas() { return canvas_; }   // null when the frame is not rendered

  // The runtime's one score and the window caption that shows it.
  double score() const { return score_; }
  void set_score(double v) { score_ = v; }
  void set_caption_shows_score(bool show_score, bool show_lives = false, bool show_health = false);
  std::string caption() const;

  // ---- effects ----
  void effect(EffectKind kind, EffectSize size, double x, double y, Bgr colour, bool above);
  const std::vector<Effect>& effects() const { return effects_; }

  // ---- services ----
  SoundSystem& sound() { return sound_; }
  Ads& ads() { return ads_; }
  Browser& browser() { return browser_; }
  void set_profile_url(std::string u) { profile_url_ = std::move(u); }
  const std::string& profile_url() const { return profile_url_; }

  // Writes the whole state to "savegame" in the data folder (temporary file, then rename), sealed
  // with its digest. A state that would not load again is not written. Returns an empty string on
  // success or a message saying what went wrong.
  std::string save_game();
  // Reads "savegame". On any problem (missing, not a file, damaged, out of range) returns a message
  // and changes nothing. On success the world is replaced at once and the rest of the frame is skipped.
  std::string load_game();
  // Whole-state snapshot as JSON (save_game writes exactly this).
  nlohmann::json snapshot() const;
  std::string restore(const nlohmann::json& j);  // empty on success

  void message(const std::string& text);               // modal message box
  void show_highscores(const HighscoreStyle& style);    // records score(), shows the table
  std::vector<HighscoreEntry> highscore_table() const;
  std::string highscore_notice() const { return highscore_notice_; }
  void pause(int milliseconds);  // the front end draws the current picture, then holds the game
  // After the current handler returns, the frame ends and the scene is rebuilt. Instance ids go on
  // counting up across restarts; the random generator goes on too.
  void restart();
  void end_game();     // after the current handler returns, the frame ends and ended() is true
  bool restart_pending() const { return restart_pending_; }

  const Paths& paths() const { return paths_; }

 private:
  struct Impl;
  friend struct Impl;

  // A saved state read and checked in full, not yet put in place (save.cpp).
  struct Staged;
  std::string stage(const nlohmann::json& j, Staged& out) const;  // empty when it all fits
  void commit(Staged& staged);

  // A borrowed, reused copy of a type's instance list (for_each may nest).
  class ScratchList {
   public:
    ScratchList(Runtime& rt, TypeId t);
    ~ScratchList();
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    const std::vector<Instance*>& items() const { return *list_; }
   private:
    Runtime& rt_;
    std::vector<Instance*>* list_;
  };

  void run_handler(const Handler& h, Instance& inst);
  void paint_sprite(SpriteId s, double frame, double x, double y, double xscale, double yscale, double angle,
                    Bgr tint, double alpha);
  void paint_text(double x, double y, const std::string& text);
  void paint_score(double x, double y, std::string_view caption, double value);
  void attach(Handler& slot, Handler h) {
    slot = std::move(h);
    ++handlers_version_;
  }
  // Facts about the types' handlers that the frame asks about often, made again when handlers change.
  void know_handlers();
  bool joins_later(const Instance& inst) const { return inst.id >= phase_new_id_; }
  void phase_timers();
  void phase_keys();
  void phase_pointer();
  bool pointer_visit(Instance& inst, bool on_scene, double sx, double sy);  // false: the frame was cut
  void phase_steps();
  void phase_motion();
  void phase_contacts();
  bool run_contact(const ContactHandler& h, Instance& self, Instance& other);
  bool visit_contacts(Instance& self);  // false: the frame was cut
  bool any_contact(const Instance& self, TypeId other_type, const std::vector<Instance*>& members);
  bool visit_turn(Instance& self, TypeId other_type, const ContactHandler& handler,
                  const std::vector<Instance*>& members);  // false: the frame was cut
  const std::vector<Instance*>& contacts_of(const Instance& self, TypeId other_type,
                                            const std::vector<Instance*>& members, const Rect& me,
                                            std::int64_t after);
  void after_contact_handler(Instance& self, Instance& other);
  bool contacts_from_snapshot(Instance& self, TypeId type, TypeId other_type, const ContactHandler& h,
                              std::int64_t after);
  void contact_type_change(TypeId from, TypeId to);
  // During the contact phase, every instance a query hands out may be changed by the handler that
  // asked: its mask is worked out again when the handler returns.
  void touched(Instance* i) const {
    if (tracking_touches_ && i != nullptr) touched_.push_back(i);
  }
  void age_effects();
  void end_frame();
  void compact();
  void unlink(Instance& inst);
  void link(Instance& inst);
  // The phase lists (phase_lists.cpp): an instance the runtime takes on, one whose type changed,
  // all of them afresh, and the stale entries swept out at the frame's end.
  void adopt(Instance& inst);
  void list_by_type(Instance& inst);
  void relist_all();
  void tidy_lists();
  void let_go_of_world();  // the instances are about to be replaced
  void take_timer_starts();
  void send_caption();

  void rebuild_scene();
  void begin_phase();
  bool frame_cut() const { return restart_pending_ || world_replaced_ || ended_; }
  void update_cameras();

  Paths paths_;
  SpriteBank sprites_;
  std::vector<TypeDef> types_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::vector<Instance*>> by_type_;
  std::vector<Instance*> phase_buf_;
  std::int64_t next_id_ = 1;
  std::vector<Camera> cameras_, camera_defaults_;
  int window_w_ = 640, window_h_ = 600;
  InputState input_;
  std::mt19937_64 rng_;
  std::uint64_t seed_;
  std::unique_ptr<GlobalState> globals_;
  std::unique_ptr<GameData> game_data_;
  SceneBuilder scene_builder_;
  FrontEnd* front_ = nullptr;
  Canvas* canvas_ = nullptr;
  double cam_x_ = 0, cam_y_ = 0;  // scene corner of the camera being drawn
  double cam_w_ = 0, cam_h_ = 0;  // and its size
  Bgr draw_colour_ = kWhite;
  std::string font_name_;
  int font_size_ = 0;
  bool font_bold_ = false;
  double score_ = 0;
  bool caption_score_ = true, caption_lives_ = false, caption_health_ = false;
  std::vector<Effect> effects_;
  SoundSystem sound_;
  Ads ads_;
  Browser browser_;
  std::string profile_url_;
  std::string highscore_notice_;
  std::int64_t frame_number_ = 0;
  bool restart_pending_ = false, end_pending_ = false, ended_ = false, world_replaced_ = false;
  bool started_ = false;

  std::vector<std::unique_ptr<Instance>> graveyard_;  // replaced worlds, freed when the frame ends
  std::int64_t phase_new_id_ = 0;   // instances with this id or above joined during the phase
  bool has_dead_ = false;           // instances_ holds destroyed ones to drop at the frame's end
  std::vector<Instance*> contact_buf_, other_buf_, draw_buf_, contact_found_;
  // The instances of the timer phase whose timers ran out, and which ones.
  std::vector<std::pair<Instance*, std::uint16_t>> timers_fired_;
  std::unique_ptr<PhaseLists> lists_;
  bool phase_lists_on_ = true;
  bool lists_stale_ = false;  // a type changed: some entries may no longer belong
  std::unique_ptr<ContactIndex> contact_index_;
  bool tracking_touches_ = false;            // the contact phase is running
  mutable std::vector<Instance*> touched_;   // handed out since the last contact handler began
  mutable bool touched_all_ = false;         // every instance may have been reached
  std::uint64_t contact_sprites_ = 0;        // the sprite bank's generation the masks were taken at
  TypeId loop_type_ = kNoType;               // the other type of the contact handler whose turn it is
  bool loop_snapshot_taken_ = false;         // other_buf_ holds that type's list as the turn began
  bool contact_broad_phase_ = true;
  bool draw_occlusion_ = true;
  size_t port_cover(const PortRect& port);  // draw_buf_'s index of the port's opaque cover, or its size
  std::uint64_t type_changes_ = 0;           // type changes ever made
  // Counts handler attachments: the facts below are made again when it (or the type count) moves.
  size_t handlers_version_ = 0, handlers_known_ = 0, handlers_known_types_ = static_cast<size_t>(-1);
  std::vector<TypeId> contact_types_;  // types with contact handlers, in registration order
  std::vector<char> pointer_types_;    // 1: the type has a pointer handler
  std::vector<char> step_types_, draw_types_;  // 1: the type has an every-frame / draw handler
  // The contact phase's instances come in runs of one type each.
  struct ContactRun {
    TypeId type;
    size_t begin, end;
  };
  std::vector<ContactRun> contact_runs_;
  std::vector<std::unique_ptr<std::vector<Instance*>>> scratch_;
  size_t scratch_depth_ = 0;
  double draw_scale_ = 1, draw_offx_ = 0, draw_offy_ = 0;  // scene -> window of the camera drawn
  std::string caption_sent_;
  bool caption_known_ = false;
  double caption_score_sent_ = 0;
};

// Where a camera's scene rectangle lands in its port: scaled uniformly and centred.
struct PortTransform {
  double scale = 1, offx = 0, offy = 0;
  static PortTransform of(const Camera& c);
  double to_window_x(const Camera& c, double sx) const { return offx + (sx - c.x) * scale; }
  double to_window_y(const Camera& c, double sy) const { return offy + (sy - c.y) * scale; }
  double to_scene_x(const Camera& c, double wx) const { return c.x + (wx - offx) / scale; }
  double to_scene_y(const Camera& c, double wy) const { return c.y + (wy - offy) / scale; }
};

// Numbers as the game draws them: whole numbers plainly, others with up to two decimals.
std::string format_number(double v);

}  // namespace rt
