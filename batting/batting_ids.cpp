/*
 * Keeps one set of looked-up ids per runtime, keyed by the runtime's address, so several runtimes
 * can exist side by side, each with its own ids. Binding must come first: asking for the ids of a
 * runtime that was never bound throws std::logic_error.
 */
#include "batting/batting_ids.h"

#include <stdexcept>
#include <unordered_map>

#include "batting/shot_table.h"

namespace game {
namespace {

std::unordered_map<const rt::Runtime*, BattingIds>& table() {
  static std::unordered_map<const rt::Runtime*, BattingIds> ids;
  return ids;
}

}  // namespace

void bind_batting_ids(rt::Runtime& rt) {
  auto t = [&rt](const char* name) { return rt.type_id(name); };
  auto s = [&rt](const char* name) { return rt.sprite(name); };
  BattingIds b{};
  b.batsman = t("batsman");
  // Both arrays are indexed by Shot value, so kShots must list the shots in the enum's order and
  // hold no more than kShotCount of them.
  for (std::size_t i = 0; i < kShots.size(); ++i) {
    b.zone[i] = t(kShots[i].zone);
    b.overlay[i] = t(kShots[i].overlay);
  }
  b.object32 = t("object32");
  b.object33 = t("object33");
  b.object77 = t("object77");
  b.cam_target = t("cam_target");
  b.all_and_dir = t("all_and_dir");
  b.and_pointdir = t("and_pointdir");
  b.butt_loft = t("butt_loft");
  b.butt_run = t("butt_run");
  b.object183 = t("object183");
  b.object193 = t("object193");
  b.runner = t("runner");
  b.non_striker = t("non_striker");
  b.stop_right = t("stop_right");
  b.wide = t("wide");
  b.fielder = t("fielder");
  b.umpire = t("umpire");
  b.ball = t("ball");
  b.fielder_area = t("fielder_area");
  b.object72 = t("object72");

  b.sprite20 = s("sprite20");
  b.sprite22 = s("sprite22");
  b.sprite5 = s("sprite5");
  b.sprite14 = s("sprite14");
  b.sprite31 = s("sprite31");
  b.sprite32 = s("sprite32");
  b.sprite85 = s("sprite85");
  b.ban_fie_rd = s("ban_fie_rd");
  b.ban_fie_run = s("ban_fie_run");
  b.ban_run1 = s("ban_run1");
  b.rundub = s("rundub");
  b.sprite485 = s("sprite485");
  // Stored only after the last lookup. Binding again overwrites the same element and later inserts
  // move none, so references handed out by batting_ids stay valid.
  table()[&rt] = b;
}

const BattingIds& batting_ids(const rt::Runtime& rt) {
  auto it = table().find(&rt);
  if (it == table().end()) throw std::logic_error("batting handlers are not attached to this runtime");
  return it->second;
}

}  // namespace game
