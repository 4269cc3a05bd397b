// Saving and loading the whole game: counters, every instance with every field and timer, the
// cameras, the random generator and the next id. A save is sealed with the digest of its text,
// written to a new temporary file and renamed over the old one, so it is whole or absent; a load
// checks the digest, then every value's kind and range, before it touches the world.
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/runtime.h"
#include "platform/save_file.h"
#include "platform/save_limits.h"

namespace rt {

namespace {

using nlohmann::json;
namespace lim = save_limits;

// Turns the running world into JSON text and back. Saving goes from `snapshot` to text, through a
// trial `stage` of that text, to a sealed file; loading reads, unseals and parses the file and
// hands it to `restore`. There `stage` fills a `Staged` without touching the runtime, and `commit`
// then swaps it in. Inside `stage` a problem is thrown as `Refused`; outside it, methods return a
// message, and an empty string means success.
constexpr const char* kFormat = "cricket-savegame";

// The instance fields that are plain numbers, saved and loaded under these names, with the range
// each must be in.
struct NumberField {
  const char* name;
  // A pointer to member lets one row serve both directions: `snapshot` reads the field through it
  // and `stage_instance` writes it.
  double Instance::*member;
  double lo, hi;
};
// The ranges bind saving too, because `save_game` stages its own text: an x beyond the reach makes
// the save fail with a message. Renaming an entry makes existing saves lack that field.
constexpr NumberField kNumberFields[] = {
    {"x", &Instance::x, -lim::kSceneReach, lim::kSceneReach},
    {"y", &Instance::y, -lim::kSceneReach, lim::kSceneReach},
    {"xstart", &Instance::xstart, -lim::kSceneReach, lim::kSceneReach},
    {"ystart", &Instance::ystart, -lim::kSceneReach, lim::kSceneReach},
    {"xprevious", &Instance::xprevious, -lim::kSceneReach, lim::kSceneReach},
    {"yprevious", &Instance::yprevious, -lim::kSceneReach, lim::kSceneReach},
    {"hspeed", &Instance::hspeed, -lim::kMaxSpeed, lim::kMaxSpeed},
    {"vspeed", &Instance::vspeed, -lim::kMaxSpeed, lim::kMaxSpeed},
    {"gravity", &Instance::gravity, -lim::kMaxGravity, lim::kMaxGravity},
    {"gravity_direction", &Instance::gravity_direction, -lim::kMaxAngle, lim::kMaxAngle},
    {"direction_memory", &Instance::direction_memory, -lim::kMaxAngle, lim::kMaxAngle},
    {"image_index", &Instance::image_index, 0, lim::kMaxImageIndex},
    {"image_speed", &Instance::image_speed, -lim::kMaxImageSpeed, lim::kMaxImageSpeed},
    {"image_xscale", &Instance::image_xscale, -lim::kMaxScale, lim::kMaxScale},
    {"image_yscale", &Instance::image_yscale, -lim::kMaxScale, lim::kMaxScale},
    {"image_angle", &Instance::image_angle, -lim::kMaxAngle, lim::kMaxAngle},
    {"alpha", &Instance::alpha, 0, 1},
};

// A refusal carries the message for the player.
struct Refused {
  // A fragment that fits after a colon and before a full stop, as in: The saved game could not be
  // loaded: it lacks "x".
  std::string why;
};

// Does not return, so callers may use the checked value on the next line, as `field` does with its
// iterator.
[[noreturn]] void refuse(std::string why) { throw Refused{std::move(why)}; }

std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

// Ids outside the bank are written as null just like no sprite, which keeps `bank.def` from being
// asked for them. `sprite_of` reads null back as no sprite.
json sprite_name(const SpriteBank& bank, SpriteId s) {
  if (s == kNoSprite || s < 0 || s >= bank.size()) return nullptr;
  return bank.def(s).name;
}

// The result refers into `obj`, which must outlive it. For a value that is not an object, `find`
// gives the end, so that is refused here as a missing field too.
const json& field(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) refuse("it lacks " + quoted(key));
  return *it;
}

// A finite number from lo to hi. JSON has no NaN or infinity (the writer stores them as null), and
// no game reaches them: null is refused like any other value that is not a number.
double number(const json& obj, const char* key, double lo, double hi) {
  const json& v = field(obj, key);
  if (!v.is_number()) refuse(quoted(key) + " is not a number");
  const double d = v.get<double>();
  // Both ends of the range are allowed. The finite test is needed beside the comparisons, because
  // a NaN is neither below lo nor above hi and would pass them.
  if (!std::isfinite(d) || d < lo || d > hi) refuse(quoted(key) + " is out of range");
  return d;
}

// The parser keeps non-negative whole numbers as unsigned and negative ones as signed, so the two
// are compared separately.
bool integer_within(const json& v, std::int64_t lo, std::int64_t hi) {
  if (!v.is_number_integer()) return false;
  if (v.is_number_unsigned()) {
    const std::uint64_t u = v.get<std::uint64_t>();
    // The upper limit is tested before the cast. Without it 18446744073709551615 would turn into
    // -1 and could pass a range that includes negatives.
    return u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
           static_cast<std::int64_t>(u) >= lo && static_cast<std::int64_t>(u) <= hi;
  }
  const std::int64_t s = v.get<std::int64_t>();
  return s >= lo && s <= hi;
}

std::int64_t whole(const json& obj, const char* key, std::int64_t lo, std::int64_t hi) {
  const json& v = field(obj, key);
  // A number written with a fraction part, such as 3.0, is refused here even though its value is
  // whole.
  if (!v.is_number_integer()) refuse(quoted(key) + " is not a whole number");
  if (!integer_within(v, lo, hi)) refuse(quoted(key) + " is out of range");
  return v.get<std::int64_t>();
}

// The default limits fit an int, so the cast loses nothing; limits passed by a caller must fit one
// as well.
int small_int(const json& obj, const char* key, int lo = -1000000000, int hi = 1000000000) {
  return static_cast<int>(whole(obj, key, lo, hi));
}

bool flag(const json& obj, const char* key) {
  const json& v = field(obj, key);
  // 0 and 1 are not taken for false and true.
  if (!v.is_boolean()) refuse(quoted(key) + " is not true or false");
  return v.get<bool>();
}

SpriteId sprite_of(const SpriteBank& bank, const json& obj, const char* key) {
  const json& v = field(obj, key);
  // Null is a valid answer, meaning no sprite, while a name missing from the bank is refused.
  // Saving names and not ids means a reordered bank still loads.
  if (v.is_null()) return kNoSprite;
  if (!v.is_string()) refuse(quoted(key) + " is not a sprite name");
  auto s = bank.find(v.get<std::string>());
  if (!s) refuse("it uses an unknown sprite \"" + v.get<std::string>() + "\"");
  return *s;
}

// The generator's text: its state words and its place among them, each once, written exactly as
// the generator writes itself (so nothing in the text is left unread or read differently).
std::mt19937_64 generator_of(const json& v) {
  if (!v.is_string()) refuse("its random state is damaged");
  const std::string& text = v.get_ref<const std::string&>();
  std::istringstream in(text);
  std::mt19937_64 g;
  in >> g;
  std::ostringstream again;
  again << g;
  // Writing the generator out again and comparing catches what reading lets through, such as text
  // after the last word, extra spaces or leading zeros.
  if (in.fail() || again.str() != text) refuse("its random state is damaged");
  // The last word is the place; libstdc++ reads it unchecked.
  const std::string place = text.substr(text.find_last_of(' ') + 1);
  // The length and digit tests come before `stoul`, which throws on an empty or huge number;
  // `stage` does not catch those exceptions. Three digits are enough for the state size of 312.
  if (place.empty() || place.size() > 3 || place.find_first_not_of("0123456789") != std::string::npos ||
      std::stoul(place) > std::mt19937_64::state_size)
    refuse("its random state is damaged");
  return g;
}

// One instance of the saved list; ids must rise through the list and stay below the next id.
std::unique_ptr<Instance> stage_instance(const Runtime& rt, const json& o, std::int64_t last_id,
                                         std::int64_t next_id) {
  auto inst = std::make_unique<Instance>();
  inst->id = whole(o, "id", 1, lim::kMaxId);
  // The comparison is strict, so a repeated id is refused too: 3, 7, 7 fails at the second 7.
  // Staying below the next id keeps instances created after the load from sharing an id with a
  // loaded one.
  if (inst->id <= last_id || inst->id >= next_id) refuse("its instance ids are out of order");
  const json& type = field(o, "type");
  if (!type.is_string()) refuse("an instance in it has no type name");
  const std::string& name = type.get_ref<const std::string&>();
  auto t = rt.find_type(name);
  if (!t) refuse("it uses an unknown object type \"" + name + "\"");
  inst->type = *t;
  // From here on the type name is known, so a refusal is caught and thrown again with it in front,
  // as in: in an instance of ball, "x" is out of range.
  try {
    for (const NumberField& f : kNumberFields) (*inst).*f.member = number(o, f.name, f.lo, f.hi);
    inst->sprite = sprite_of(rt.sprites(), o, "sprite");
    inst->tint = static_cast<Bgr>(whole(o, "tint", 0, 0xffffff));
    inst->visible = flag(o, "visible");
    inst->mask = sprite_of(rt.sprites(), o, "mask");
    inst->depth = small_int(o, "depth");
    const json& timers = field(o, "timers");
    // The count is checked before the loop indexes the array, so a short list is refused and not
    // read past its end.
    if (!timers.is_array() || timers.size() != kTimerCount) refuse("its timers are damaged");
    for (size_t k = 0; k < kTimerCount; ++k) {
      if (!integer_within(timers[k], 0, lim::kMaxTimer)) refuse("a timer is out of range");
      inst->timers[k] = timers[k].get<int>();
    }
    inst->pointer_inside = flag(o, "pointer_inside");
  } catch (const Refused& r) {
    refuse("in an instance of " + name + ", " + r.why);
  }
  // Not part of the save: it points at this runtime's own sprites, so the instance must not
  // outlive them.
  inst->bank = &rt.sprites();
  return inst;
}

// The saved settings of one of the game's cameras, over its defaults.
void stage_camera(const Runtime& rt, const json& o, std::int64_t next_id, Camera& c) {
  // `c` arrives as a copy of the game's own camera, so its name is already there for the message
  // below.
  try {
    c.visible = flag(o, "visible");
    c.x = number(o, "x", -lim::kSceneReach, lim::kSceneReach);
    c.y = number(o, "y", -lim::kSceneReach, lim::kSceneReach);
    // The smallest view is 1 unit, which keeps the scale from scene to port, such as 640 / 800,
    // away from a division by zero.
    c.w = number(o, "w", 1, lim::kSceneReach);
    c.h = number(o, "h", 1, lim::kSceneReach);
    const json& port = field(o, "port");
    // Checked before the four elements are read by index below.
    if (!port.is_array() || port.size() != 4) refuse("its port is damaged");
    for (const json& v : port)
      if (!integer_within(v, -100000, 100000)) refuse("its port is out of range");
    c.port = {port[0].get<int>(), port[1].get<int>(), port[2].get<int>(), port[3].get<int>()};
    // The id need not belong to an instance in the list; it only has to have been given out
    // already, or be 0.
    c.follow_id = whole(o, "follow_id", 0, next_id - 1);
    const json& ft = field(o, "follow_type");
    // `snapshot` writes null for a camera that follows no type.
    if (ft.is_null()) {
      c.follow_type = kNoType;
    } else if (ft.is_string() && rt.find_type(ft.get<std::string>())) {
      c.follow_type = *rt.find_type(ft.get<std::string>());
    } else {
      refuse("it follows an unknown object type");
    }
    c.hborder = number(o, "hborder", 0, lim::kSceneReach);
    c.vborder = number(o, "vborder", 0, lim::kSceneReach);
    c.draw_order = small_int(o, "draw_order");
  } catch (const Refused& r) {
    refuse("in the camera " + c.name + ", " + r.why);
  }
}

}  // namespace

// Holds a complete, checked world apart from the running one. If staging fails it is dropped half
// filled, and the runtime has not changed.
struct Runtime::Staged {
  std::vector<std::unique_ptr<Instance>> instances;
  std::vector<Camera> cameras;
  std::mt19937_64 rng;
  std::int64_t next_id = 0, frame = 0;
  double score = 0;
  bool cap_score = true, cap_lives = false, cap_health = false;
  Bgr colour = kWhite;
  std::string font;
  int font_size = 0;
  bool font_bold = false;
  // Points into the JSON given to `stage`, which must therefore live until `restore` has passed
  // the counters on.
  const json* globals = nullptr;
};

// Changes nothing in the runtime. The keys written here are the ones `stage` demands, so dropping
// one makes `save_game` refuse its own text.
json Runtime::snapshot() const {
  json j;
  j["format"] = kFormat;
  j["version"] = kSaveVersion;
  json g = json::object();
  // With no counters attached the object stays empty, which `stage` still accepts as an object.
  if (globals_) globals_->to_json(g);
  j["globals"] = std::move(g);
  j["next_id"] = next_id_;
  j["frame"] = frame_number_;
  std::ostringstream rng_text;
  rng_text << rng_;
  j["rng"] = rng_text.str();
  j["score"] = score_;
  j["caption"] = {caption_score_, caption_lives_, caption_health_};
  // Pairs that begin with a string become an object, whereas the three flags above become an
  // array; `stage` checks for exactly these shapes.
  j["draw"] = {{"colour", draw_colour_}, {"font", font_name_}, {"size", font_size_}, {"bold", font_bold_}};

  json list = json::array();
  for (const auto& owned : instances_) {
    const Instance& i = *owned;
    // Destroyed instances can remain in the list until the frame ends, and a save made in a
    // handler must not bring them back.
    if (!i.alive) continue;
    json o;
    o["id"] = i.id;
    // The type goes in by name, so a changed registration order does not alter what an old save
    // means.
    o["type"] = types_.at(static_cast<size_t>(i.type)).name;
    for (const NumberField& f : kNumberFields) o[f.name] = i.*f.member;
    o["sprite"] = sprite_name(sprites_, i.sprite);
    o["tint"] = i.tint;
    o["visible"] = i.visible;
    o["mask"] = sprite_name(sprites_, i.mask);
    o["depth"] = i.depth;
    o["timers"] = i.timers.values();
    o["pointer_inside"] = i.pointer_inside;
    list.push_back(std::move(o));
  }
  j["instances"] = std::move(list);

  json cams = json::array();
  for (const Camera& c : cameras_) {
    json o;
    o["name"] = c.name;
    o["visible"] = c.visible;
    o["x"] = c.x;
    o["y"] = c.y;
    o["w"] = c.w;
    o["h"] = c.h;
    o["port"] = {c.port.x, c.port.y, c.port.w, c.port.h};
    o["follow_id"] = c.follow_id;
    o["follow_type"] = c.follow_type == kNoType ? json(nullptr) : json(types_.at(static_cast<size_t>(c.follow_type)).name);
    o["hborder"] = c.hborder;
    o["vborder"] = c.vborder;
    o["draw_order"] = c.draw_order;
    cams.push_back(std::move(o));
  }
  j["cameras"] = std::move(cams);
  return j;
}

// Returns the reason for a refusal, or an empty string. It is const, so a failed check leaves the
// game as it was; `s` may then be partly filled and must not be committed.
std::string Runtime::stage(const json& j, Staged& s) const {
  try {
    // The order matters: indexing a const object with a key it lacks is undefined, so `contains`
    // comes first.
    if (!j.is_object() || !j.contains("format") || j["format"] != kFormat)
      refuse("the file is not a saved game of this game");
    // Tested before the other fields, so a save of another version is named as such and not
    // reported as lacking something.
    if (whole(j, "version", 0, 1000000) != kSaveVersion) refuse("it is of another version");
    s.globals = &field(j, "globals");
    if (!s.globals->is_object()) refuse("its counters are damaged");
    if (globals_) {
      const std::string misfit = globals_->misfit(*s.globals);
      if (!misfit.empty()) refuse(misfit);
    }
    // Needed before the instances and cameras, whose ids are checked against it.
    s.next_id = whole(j, "next_id", 1, lim::kMaxId);
    s.frame = whole(j, "frame", 0, lim::kMaxFrame);
    s.score = number(j, "score", -lim::kMaxScore, lim::kMaxScore);
    s.rng = generator_of(field(j, "rng"));
    const json& cap = field(j, "caption");
    if (!cap.is_array() || cap.size() != 3 || !cap[0].is_boolean() || !cap[1].is_boolean() ||
        !cap[2].is_boolean())
      refuse("its caption settings are damaged");
    s.cap_score = cap[0].get<bool>();
    s.cap_lives = cap[1].get<bool>();
    s.cap_health = cap[2].get<bool>();
    const json& draw = field(j, "draw");
    if (!draw.is_object()) refuse("its drawing settings are damaged");
    s.colour = static_cast<Bgr>(whole(draw, "colour", 0, 0xffffff));
    if (!field(draw, "font").is_string()) refuse("its font is damaged");
    s.font = draw["font"].get<std::string>();
    s.font_size = small_int(draw, "size", 0, lim::kMaxFontSize);
    s.font_bold = flag(draw, "bold");

    const json& list = field(j, "instances");
    if (!list.is_array()) refuse("its instances are damaged");
    // The lowest id allowed is 1, so 0 lets the first instance through.
    std::int64_t last_id = 0;
    for (const json& o : list) {
      if (!o.is_object()) refuse("an instance in it is damaged");
      s.instances.push_back(stage_instance(*this, o, last_id, s.next_id));
      last_id = s.instances.back()->id;
    }

    const json& cams = field(j, "cameras");
    // Cameras are matched by position and then by name; a save cannot add, drop or reorder them.
    if (!cams.is_array() || cams.size() != cameras_.size()) refuse("its cameras do not match this game's");
    // Starting from copies means that camera members not stored in the save keep the values they
    // have now.
    s.cameras = cameras_;
    for (size_t k = 0; k < cams.size(); ++k) {
      const json& o = cams[k];
      Camera& c = s.cameras[k];
      if (!o.is_object() || !field(o, "name").is_string() || o["name"].get<std::string>() != c.name)
        refuse("its cameras do not match this game's");
      stage_camera(*this, o, s.next_id, c);
    }
  } catch (const Refused& r) {
    return r.why;
  } catch (const json::exception&) {
    // Errors thrown by the JSON library itself get a general reason, so they do not escape to the
    // caller.
    return "it is damaged";
  }
  return "";
}

// Has no way to report failure, so it is called only after `stage` has accepted the data.
void Runtime::commit(Staged& s) {
  // The old instances stay in memory until the frame ends: the handler that asked for the load
  // may still be running on one of them.
  let_go_of_world();
  for (auto& owned : instances_) {
    owned->alive = false;
    // Moving the owning pointer leaves the object at its address, so a reference held by the
    // running handler stays good.
    graveyard_.push_back(std::move(owned));
  }
  instances_ = std::move(s.instances);
  // The lists hold plain pointers and must be emptied, or they would still name the old instances.
  for (auto& list : by_type_) list.clear();
  // The type index came from `find_type`, so it has a list. Ids rise through the saved instances,
  // so each list ends up in creation order.
  for (auto& owned : instances_) by_type_[static_cast<size_t>(owned->type)].push_back(owned.get());
  has_dead_ = false;
  relist_all();
  cameras_ = std::move(s.cameras);
  rng_ = s.rng;
  next_id_ = s.next_id;
  frame_number_ = s.frame;
  score_ = s.score;
  caption_score_ = s.cap_score;
  caption_lives_ = s.cap_lives;
  caption_health_ = s.cap_health;
  caption_known_ = false;
  draw_colour_ = s.colour;
  font_name_ = std::move(s.font);
  font_size_ = s.font_size;
  font_bold_ = s.font_bold;
  effects_.clear();
  // A restart asked for before the load would otherwise throw away the world just loaded.
  restart_pending_ = false;
  world_replaced_ = true;
}

std::string Runtime::restore(const json& j) {
  Staged s;
  const std::string why = stage(j, s);
  // Nothing has been changed at this point, so the player simply goes on with the current game.
  if (!why.empty()) return "The saved game could not be loaded: " + why + ".";
  // The counters go first: they change nothing unless they fit, and nothing after them can fail.
  if (globals_ && !globals_->from_json(*s.globals))
    return "The saved game could not be loaded: its counters do not fit this game.";
  commit(s);
  return "";
}

std::string Runtime::save_game() {
  // Text that is not valid UTF-8 is replaced rather than failing the whole save.
  const std::string text = snapshot().dump(-1, ' ', false, json::error_handler_t::replace);
  // The state is read back as a load would read it: a save that could not be loaded is not
  // written, and the one before it stays.
  const json back = json::parse(text, nullptr, false);
  // Filled only to see whether it can be; it is dropped at the end and the running game is not
  // altered.
  Staged check;
  // Catches values that JSON cannot hold: a NaN speed is written as null, which `number` refuses,
  // so the save stops here with the field's name in the message.
  const std::string why = back.is_discarded() ? "its text could not be read back" : stage(back, check);
  if (!why.empty()) return "The game could not be saved: " + why + ".";
  const std::string file = seal_saved_game(text);
  // Measured after sealing, because `load_game` applies the same limit to the whole file. A larger
  // file would be written and then refused on loading.
  if (file.size() > kMaxSaveBytes) return "The game could not be saved: it is larger than a saved game may be.";
  const std::string error = write_file_atomically(paths_.savegame(), file);
  if (!error.empty()) return "The game could not be saved: " + error + ".";
  return "";
}

// Each step returns its own message on failure, and the world is not touched before `restore`.
std::string Runtime::load_game() {
  std::string file;
  switch (read_whole_file(paths_.savegame(), kMaxSaveBytes, file)) {
    case ReadResult::Ok: break;
    case ReadResult::Missing: return "There is no saved game to load.";
    case ReadResult::NotAFile: return "The saved game could not be read: it is not a file.";
    case ReadResult::TooLarge: return "The saved game was not loaded: the file is larger than any saved game.";
    case ReadResult::Failed: return "The saved game could not be read.";
  }
  std::string text;
  // The digest is checked before parsing, so `text` is used only when the seal matches.
  switch (unseal_saved_game(file, text)) {
    case Unsealed::Whole: break;
    case Unsealed::Damaged: return "The saved game is damaged and was not loaded.";
    case Unsealed::OlderVersion:
      return "The saved game is from an older version of the game and was not loaded.";
  }
  const json j = json::parse(text, nullptr, false);
  // A matching seal says the text is unchanged, not that it is JSON, so a failed parse still needs
  // its own answer.
  if (j.is_discarded()) return "The saved game is damaged and was not loaded.";
  return restore(j);
}

}  // namespace rt
