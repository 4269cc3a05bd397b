// The delivery folder's pieces, put together by its install steps (install.cpp).
#pragma once

#include "platform/runtime.h"

namespace game::delivery_parts {

void add_delivery_sprites(rt::Runtime& rt);
void add_delivery_sounds(rt::Runtime& rt);

void attach_bowling_handlers(rt::Runtime& rt);  // next ball, run-up, release, needle, slider
void attach_aim_handlers(rt::Runtime& rt);      // aim point, length zones, pitch, yorker, crease
void attach_flight_handlers(rt::Runtime& rt);   // ball, hit, catch, throw, relay, keeper, pictures

void place_scene(rt::Runtime& rt);

// The outfield's draw handler (object26): the grass in tiles, the square and the fielding circle.
void draw_outfield(rt::Runtime& rt, rt::Instance& self);

// The batsman and the fielders back in their ready poses.
void dress_batsman_ready(rt::Runtime& rt);
void dress_fielders_ready(rt::Runtime& rt);

// True when exactly one instance of the flag's type exists (a flag with two or more is neither
// present nor absent).
inline bool flag_present(const rt::Runtime& rt, rt::TypeId t) { return rt.count(t) == 1; }
inline bool flag_absent(const rt::Runtime& rt, rt::TypeId t) { return rt.count(t) == 0; }

}  // namespace game::delivery_parts
