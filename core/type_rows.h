// A folder's object types as a table: each row a type's name, its default sprite, its depth and
// whether it starts visible, registered in the table's order (which is part of the contact order).
#pragma once

#include <span>

#include "platform/runtime.h"

namespace game {

struct TypeRow {
  const char* name;
  const char* sprite;  // "" for none
  int depth;           // smaller is drawn later, on top (core/places.h, the depth ladder)
  bool visible;
};

inline void register_type_rows(rt::Runtime& rt, std::span<const TypeRow> rows) {
  for (const TypeRow& t : rows) rt.register_type(t.name, t.sprite, t.depth, t.visible);
}

}  // namespace game
