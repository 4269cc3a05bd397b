// The world cup's ids, looked up once when its handlers are attached (every folder's types exist
// by then).
#include <string>

#include "worldcup/parts.h"

namespace game::worldcup {

// Gathers type ids, row pictures and team indices into one shared record, which lives as long as
// any holder of the returned pointer.
IdsPtr look_up_ids(rt::Runtime& rt) {
  auto id = std::make_shared<Ids>();
  auto t = [&rt](const char* name) { return rt.type_id(name); };
  id->wc_sign = t("wc_sign");
  id->menu_wcplay = t("menu_wcplay");
  id->group_sign = t("group_sign");
  id->quarter_sign = t("quarter_sign");
  id->semi_sign = t("semi_sign");
  id->final_sign = t("final_sign");
  id->pos = t("pos");
  id->pos_red = t("pos_red");
  id->pos_teamsel = t("pos_teamsel");
  id->pos_floor = t("pos_floor");
  id->pos_top = t("pos_top");
  id->pos_user = t("pos_user");
  id->pos_opp = t("pos_opp");
  id->obj_random = t("obj_random");
  id->obj_gravity = t("obj_gravity");
  id->vartest = t("vartest");
  id->spark1 = t("spark1");
  id->spark2 = t("spark2");
  id->set_up_controls = {t("us_ser"),    t("us_sel"),   t("com_ser"), t("com_sel"),
                         t("ovrsel_r"), t("ovrsel_l"), t("wc_ser"),  t("wc_sel")};
  // Both arrays are filled at the same k from one list entry, so they must stay parallel: a row
  // showing row_image[3] belongs to team row_team[3].
  for (std::size_t k = 0; k < kDrawList.size(); ++k) {
    id->row_image[k] = rt.sprite(std::string(kDrawList[k].short_name));
    id->row_team[k] = team_index(kDrawList[k].team);
  }
  // Looked up apart from the team pictures, so a row's contact box need not follow the picture it
  // shows.
  id->row_mask = rt.sprite(kRowMask);
  return id;
}

}  // namespace game::worldcup
