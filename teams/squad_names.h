// The names on the squad plates: fifteen made-up players per team, in team_list order. Name N of a
// team is on that team's plate N (squad slot N); slots 1..11 are the first eleven, 12..15 reserves.
#pragma once

#include <array>
#include <string_view>

namespace game {

// Two tables have to stay in step with this one. add_squad_art reads kSquadNames[t] beside
// kTeams[t], and squad slot n at index n - 1, so kSquadNames[2][11] is "T. Iyyappan" on plate 12
// of the third team. The team codes in the comments are not checked: moving a row here without
// moving the team there puts the names on another team's plates. A sixteenth name in a row fails
// to compile, but a missing one compiles and leaves an empty view in the last slot. The views
// point at string literals, so the paint callbacks may keep them.
inline constexpr std::array<std::array<std::string_view, 15>, 14> kSquadNames{{
    // aus
    {"J. Kellaway", "B. Dunmore", "C. Pellham", "H. Arkell", "L. Thornby", "R. Caddell",
     "T. Bramwell", "D. Lockyer", "F. Tennison", "S. Merritt", "M. Yarrow", "N. Barrowby",
     "W. Fenwick", "G. Ashdown", "P. Coolabah"},
    // ban
    {"N. Rezaul", "F. Alamgir", "K. Jashimul", "M. Sohelur", "R. Nurujjam", "T. Habibor",
     "S. Anwarul", "A. Khairul", "J. Mofizur", "H. Shafiqul", "I. Roqibul", "B. Delwar",
     "Z. Mahtabur", "P. Sajedul", "Q. Tanvirul"},
    // ind
    {"A. Venkatram", "R. Deshmane", "S. Tirupati", "K. Malhar", "V. Rangnekar", "P. Chaturvan",
     "N. Joshiraj", "D. Ballary", "M. Sundaresh", "H. Kothandan", "G. Pranesh", "T. Iyyappan",
     "Y. Bhosekar", "J. Nandakor", "L. Varadesh"},
    // eng
    {"O. Ashcombe", "H. Pennock", "J. Wetherall", "T. Draycott", "C. Blencowe", "B. Fairclow",
     "M. Tressider", "E. Haverley", "S. Culshaw", "R. Mabberley", "G. Thurlow", "W. Pickersby",
     "A. Kettering", "N. Brackley", "F. Oakenshaw"},
    // sri
    {"D. Ranasoma", "T. Pathiraja", "M. Gunaweera", "N. Dissawa", "S. Herathge", "C. Amarakone",
     "L. Kumarage", "P. Jayalath", "R. Senadhira", "H. Wickrama", "A. Perakum", "U. Bandulage",
     "J. Silvaraj", "G. Mendaka", "W. Rathnage"},
    // new
    {"C. Harwood", "B. Tamihana", "J. Rimutaka", "S. McAllan", "R. Ormsby", "K. Paraone",
     "D. Kereama", "L. Strathey", "M. Puketapu", "G. Tamatea", "F. Ruapehu", "W. Lindqvist",
     "H. Monckton", "P. Ashburn", "N. Tawhiri"},
    // afg
    {"H. Wardakzai", "S. Jalalzai", "N. Mangalzai", "F. Khostai", "Z. Paktiawal", "A. Noorzada",
     "B. Sherzadi", "G. Hotakzai", "M. Barakzoy", "Q. Sadiqzai", "I. Kohistan", "T. Farahzad",
     "W. Logarwal", "Y. Samangani", "K. Helmandi"},
    // sco
    {"A. Kinloch", "F. Drummore", "C. Mackellar", "R. Duthie", "E. Lennoxton", "I. Carrick",
     "G. Ballater", "H. Tannadice", "K. Forsythe", "M. Glenrothe", "N. Abercairn", "S. Inverley",
     "D. Cromarty", "J. Kirkwall", "W. Auchter"},
    // sou
    {"J. Vosloo", "T. Mahlangwe", "S. Nkwana", "D. Kriegler", "R. Grobbel", "L. Dlamuka",
     "B. Sithebe", "M. Oosthuys", "F. Mabundza", "W. Jansevan", "H. Swanepol", "C. Ndlovane",
     "E. Terblanc", "K. Venterpos", "A. Mokwena"},
    // pak
    {"S. Qureshan", "F. Nawabi", "T. Lodhran", "U. Multani", "K. Ghazalwi", "R. Chishtiya",
     "B. Warrachi", "N. Sargodhi", "Q. Kasurwal", "Y. Gondalzai", "J. Niazai", "A. Sialkoti",
     "D. Jhelumi", "E. Tarbelvi", "M. Pirzadin"},
    // wes
    {"D. Callender", "K. Springer", "M. Belgrove", "R. Greavesly", "T. Bascombe", "J. Hoytfeld",
     "A. Cumberley", "O. Trotwell", "L. Bynoeson", "C. Seepersook", "S. Mottley", "V. Kalloopan",
     "E. Ramroopan", "G. Gittensby", "N. Inniston"},
    // zim
    {"T. Chitando", "B. Mushonga", "K. Ncubeko", "G. Nyamadzi", "S. Marufu", "P. Gumbodzo",
     "R. Chiweshe", "L. Manyika", "F. Tsvetai", "D. Mhlanzi", "E. Chikwanda", "J. Murombedzi",
     "C. Dzvairo", "N. Mapfumbe", "W. Zvobgeni"},
    // ire
    {"C. O'Farrell", "S. Tierney", "D. McGarrity", "P. Gallogly", "E. Donnachie", "L. Breslin",
     "F. Coughlan", "R. Mulvenna", "K. Dempsey", "B. Kinsella", "T. Ruane", "M. Flanagan",
     "N. Hegarty", "J. Scanlan", "O. Carrigan"},
    // uae
    {"R. Al Marzoq", "K. Al Shamsi", "S. Al Nuaimi", "H. Al Falasi", "V. Pillairaj",
     "A. Qadrizada", "M. Suhailan", "T. Al Kaabi", "J. Menonath", "F. Hammadi", "N. Rasheedan",
     "Y. Al Dhahri", "B. Thampi", "Z. Al Ketbi", "D. Kuriakose"},
}};

}  // namespace game
