// Saving and loading the whole game: counters, every instance with every field and timer, the
// cameras, the random generator and the next id. A save is written to a temporary file and renamed
// over the old one, so it is whole or absent; a load checks everything before it touches the world.
#include <cmath>
#include <limits>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/runtime.h"

namespace rt {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "cricket-savegame";
constexpr int kVersion = 1;

// The instance fields that are plain numbers, saved and loaded under these names.
constexpr std::pair<const char*, double Instance::*> kNumberFields[] = {
    {"x", &Instance::x},
    {"y", &Instance::y},
    {"xstart", &Instance::xstart},
    {"ystart", &Instance::ystart},
    {"xprevious", &Instance::xprevious},
    {"yprevious", &Instance::yprevious},
    {"hspeed", &Instance::hspeed},
    {"vspeed", &Instance::vspeed},
    {"gravity", &Instance::gravity},
    {"gravity_direction", &Instance::gravity_direction},
    {"direction_memory", &Instance::direction_memory},
    {"image_index", &Instance::image_index},
    {"image_speed", &Instance::image_speed},
    {"image_xscale", &Instance::image_xscale},
    {"image_yscale", &Instance::image_yscale},
    {"image_angle", &Instance::image_angle},
    {"alpha", &Instance::alpha},
};

// A refusal carries the message for the player.
struct Refused {
  std::string why;
};

json sprite_name(const SpriteBank& bank, SpriteId s) {
  if (s == kNoSprite || s < 0 || s >= bank.size()) return nullptr;
  return bank.def(s).name;
}

const json& field(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) throw Refused{std::string("the saved game lacks \"") + key + "\""};
  return *it;
}

double number(const json& obj, const char* key) {
  const json& v = field(obj, key);
  // JSON has no NaN or infinity: the writer stores them as null. Reading null back as NaN keeps a
  // save of such a state loadable instead of refusing it later.
  if (v.is_null()) return std::numeric_limits<double>::quiet_NaN();
  if (!v.is_number()) throw Refused{std::string("\"") + key + "\" in the saved game is not a number"};
  return v.get<double>();
}

std::int64_t whole(const json& obj, const char* key) {
  const json& v = field(obj, key);
  if (!v.is_number_integer())
    throw Refused{std::string("\"") + key + "\" in the saved game is not a whole number"};
  return v.get<std::int64_t>();
}

bool flag(const json& obj, const char* key) {
  const json& v = field(obj, key);
  if (!v.is_boolean()) throw Refused{std::string("\"") + key + "\" in the saved game is not true or false"};
  return v.get<bool>();
}

int small_int(const json& obj, const char* key) {
  const std::int64_t v = whole(obj, key);
  if (v < -1000000000 || v > 1000000000)
    throw Refused{std::string("\"") + key + "\" in the saved game is out of range"};
  return static_cast<int>(v);
}

SpriteId sprite_of(const SpriteBank& bank, const json& obj, const char* key) {
  const json& v = field(obj, key);
  if (v.is_null()) return kNoSprite;
  if (!v.is_string()) throw Refused{std::string("\"") + key + "\" in the saved game is not a sprite name"};
  auto s = bank.find(v.get<std::string>());
  if (!s) throw Refused{"the saved game uses an unknown sprite \"" + v.get<std::string>() + "\""};
  return *s;
}

}  // namespace

json Runtime::snapshot() const {
  json j;
  j["format"] = kFormat;
  j["version"] = kVersion;
  json g = json::object();
  if (globals_) globals_->to_json(g);
  j["globals"] = std::move(g);
  j["next_id"] = next_id_;
  j["frame"] = frame_number_;
  std::ostringstream rng_text;
  rng_text << rng_;
  j["rng"] = rng_text.str();
  j["score"] = score_;
  j["caption"] = {caption_score_, caption_lives_, caption_health_};
  j["draw"] = {{"colour", draw_colour_}, {"font", font_name_}, {"size", font_size_}, {"bold", font_bold_}};

  json list = json::array();
  for (const auto& owned : instances_) {
    const Instance& i = *owned;
    if (!i.alive) continue;
    json o;
    o["id"] = i.id;
    o["type"] = types_.at(static_cast<size_t>(i.type)).name;
    for (const auto& [name, member] : kNumberFields) o[name] = i.*member;
    o["sprite"] = sprite_name(sprites_, i.sprite);
    o["tint"] = i.tint;
    o["visible"] = i.visible;
    o["mask"] = sprite_name(sprites_, i.mask);
    o["depth"] = i.depth;
    o["timers"] = i.timers;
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

std::string Runtime::restore(const json& j) {
  // Everything is read into these first; the world is touched only once all of it fits.
  std::vector<std::unique_ptr<Instance>> staged;
  std::vector<Camera> staged_cameras = cameras_;
  std::mt19937_64 staged_rng;
  std::int64_t staged_next_id = 0, staged_frame = 0;
  double staged_score = 0;
  bool cap_score = true, cap_lives = false, cap_health = false;
  Bgr staged_colour = kWhite;
  std::string staged_font;
  int staged_size = 0;
  bool staged_bold = false;
  try {
    if (!j.is_object() || !j.contains("format") || j["format"] != kFormat)
      throw Refused{"the file is not a saved game of this game"};
    if (whole(j, "version") != kVersion) throw Refused{"the saved game is of another version"};
    if (!field(j, "globals").is_object()) throw Refused{"the saved game's counters are damaged"};
    staged_next_id = whole(j, "next_id");
    if (staged_next_id < 1) throw Refused{"the saved game's next id is out of range"};
    staged_frame = whole(j, "frame");
    staged_score = number(j, "score");
    const json& rng_text = field(j, "rng");
    if (!rng_text.is_string()) throw Refused{"the saved game's random state is damaged"};
    std::istringstream in(rng_text.get<std::string>());
    in >> staged_rng;
    if (in.fail()) throw Refused{"the saved game's random state is damaged"};
    const json& cap = field(j, "caption");
    if (!cap.is_array() || cap.size() != 3 || !cap[0].is_boolean() || !cap[1].is_boolean() ||
        !cap[2].is_boolean())
      throw Refused{"the saved game's caption settings are damaged"};
    cap_score = cap[0].get<bool>();
    cap_lives = cap[1].get<bool>();
    cap_health = cap[2].get<bool>();
    const json& draw = field(j, "draw");
    if (!draw.is_object()) throw Refused{"the saved game's drawing settings are damaged"};
    const std::int64_t colour = whole(draw, "colour");
    if (colour < 0 || colour > 0xffffff) throw Refused{"the saved game's drawing colour is out of range"};
    staged_colour = static_cast<Bgr>(colour);
    if (!field(draw, "font").is_string()) throw Refused{"the saved game's font is damaged"};
    staged_font = draw["font"].get<std::string>();
    staged_size = small_int(draw, "size");
    staged_bold = flag(draw, "bold");

    const json& list = field(j, "instances");
    if (!list.is_array()) throw Refused{"the saved game's instances are damaged"};
    std::int64_t last_id = 0;
    for (const json& o : list) {
      if (!o.is_object()) throw Refused{"an instance in the saved game is damaged"};
      auto inst = std::make_unique<Instance>();
      inst->id = whole(o, "id");
      if (inst->id <= last_id || inst->id >= staged_next_id)
        throw Refused{"the saved game's instance ids are out of order"};
      last_id = inst->id;
      const json& type = field(o, "type");
      if (!type.is_string()) throw Refused{"an instance in the saved game has no type name"};
      auto t = find_type(type.get<std::string>());
      if (!t) throw Refused{"the saved game uses an unknown object type \"" + type.get<std::string>() + "\""};
      inst->type = *t;
      for (const auto& [name, member] : kNumberFields) (*inst).*member = number(o, name);
      inst->sprite = sprite_of(sprites_, o, "sprite");
      const std::int64_t tint = whole(o, "tint");
      if (tint < 0 || tint > 0xffffff) throw Refused{"an instance's colour in the saved game is out of range"};
      inst->tint = static_cast<Bgr>(tint);
      inst->visible = flag(o, "visible");
      inst->mask = sprite_of(sprites_, o, "mask");
      inst->depth = small_int(o, "depth");
      const json& timers = field(o, "timers");
      if (!timers.is_array() || timers.size() != kTimerCount)
        throw Refused{"an instance's timers in the saved game are damaged"};
      for (size_t k = 0; k < kTimerCount; ++k) {
        if (!timers[k].is_number_integer() || timers[k].get<std::int64_t>() < 0 ||
            timers[k].get<std::int64_t>() > 1000000000)
          throw Refused{"an instance's timers in the saved game are damaged"};
        inst->timers[k] = timers[k].get<int>();
      }
      inst->pointer_inside = flag(o, "pointer_inside");
      inst->bank = &sprites_;
      staged.push_back(std::move(inst));
    }

    const json& cams = field(j, "cameras");
    if (!cams.is_array() || cams.size() != cameras_.size())
      throw Refused{"the saved game's cameras do not match this game's"};
    for (size_t k = 0; k < cams.size(); ++k) {
      const json& o = cams[k];
      Camera& c = staged_cameras[k];
      if (!o.is_object() || !field(o, "name").is_string() || o["name"].get<std::string>() != c.name)
        throw Refused{"the saved game's cameras do not match this game's"};
      c.visible = flag(o, "visible");
      c.x = number(o, "x");
      c.y = number(o, "y");
      c.w = number(o, "w");
      c.h = number(o, "h");
      const json& port = field(o, "port");
      if (!port.is_array() || port.size() != 4)
        throw Refused{"a camera's port in the saved game is damaged"};
      for (const json& v : port)
        if (!v.is_number_integer() || v.get<std::int64_t>() < -100000 || v.get<std::int64_t>() > 100000)
          throw Refused{"a camera's port in the saved game is damaged"};
      c.port = {port[0].get<int>(), port[1].get<int>(), port[2].get<int>(), port[3].get<int>()};
      c.follow_id = whole(o, "follow_id");
      const json& ft = field(o, "follow_type");
      if (ft.is_null()) {
        c.follow_type = kNoType;
      } else if (ft.is_string() && find_type(ft.get<std::string>())) {
        c.follow_type = *find_type(ft.get<std::string>());
      } else {
        throw Refused{"a camera in the saved game follows an unknown object type"};
      }
      c.hborder = number(o, "hborder");
      c.vborder = number(o, "vborder");
      c.draw_order = small_int(o, "draw_order");
    }
    // The counters go last: they change nothing unless they fit, and nothing after them can fail.
    if (globals_ && !globals_->from_json(j["globals"]))
      throw Refused{"the saved game's counters do not fit this game"};
  } catch (const Refused& r) {
    return "The saved game could not be loaded: " + r.why + ".";
  } catch (const nlohmann::json::exception&) {
    return "The saved game could not be loaded: it is damaged.";
  }

  // Commit. The old instances stay in memory until the frame ends: the handler that asked for the
  // load may still be running on one of them.
  for (auto& owned : instances_) {
    owned->alive = false;
    graveyard_.push_back(std::move(owned));
  }
  instances_ = std::move(staged);
  for (auto& list : by_type_) list.clear();
  for (auto& owned : instances_) by_type_[static_cast<size_t>(owned->type)].push_back(owned.get());
  has_dead_ = false;
  cameras_ = std::move(staged_cameras);
  rng_ = staged_rng;
  next_id_ = staged_next_id;
  frame_number_ = staged_frame;
  score_ = staged_score;
  caption_score_ = cap_score;
  caption_lives_ = cap_lives;
  caption_health_ = cap_health;
  caption_known_ = false;
  draw_colour_ = staged_colour;
  font_name_ = staged_font;
  font_size_ = staged_size;
  font_bold_ = staged_bold;
  effects_.clear();
  restart_pending_ = false;
  world_replaced_ = true;
  return "";
}

std::string Runtime::save_game() {
  // Text that is not valid UTF-8 is replaced rather than failing the whole save.
  const std::string text = snapshot().dump(-1, ' ', false, json::error_handler_t::replace);
  std::string error = write_file_atomically(paths_.savegame(), text);
  if (!error.empty()) return "The game could not be saved: " + error + ".";
  return "";
}

std::string Runtime::load_game() {
  std::string text;
  const ReadResult r = read_whole_file(paths_.savegame(), text);
  if (r == ReadResult::Missing) return "There is no saved game to load.";
  if (r == ReadResult::Failed) return "The saved game could not be read.";
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return "The saved game could not be loaded: it is damaged.";
  return restore(j);
}

}  // namespace rt
