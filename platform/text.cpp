// Fonts through fontconfig and SDL_ttf, with a cache of rendered strings (white, so any colour is a
// tint of the cached picture) and a built-in 5x7 bitmap font for machines without font files.
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace rt::text {
namespace {

// Columns of the built-in font, bit 0 at the top, for the characters ' ' .. '~'.
constexpr std::array<std::array<std::uint8_t, 5>, 95> kGlyphs5x7 = {{
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x5F, 0x00, 0x00}, {0x00, 0x07, 0x00, 0x07, 0x00},
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, {0x24, 0x2A, 0x7F, 0x2A, 0x12}, {0x23, 0x13, 0x08, 0x64, 0x62},
    {0x36, 0x49, 0x55, 0x22, 0x50}, {0x00, 0x05, 0x03, 0x00, 0x00}, {0x00, 0x1C, 0x22, 0x41, 0x00},
    {0x00, 0x41, 0x22, 0x1C, 0x00}, {0x08, 0x2A, 0x1C, 0x2A, 0x08}, {0x08, 0x08, 0x3E, 0x08, 0x08},
    {0x00, 0x50, 0x30, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x00, 0x60, 0x60, 0x00, 0x00},
    {0x20, 0x10, 0x08, 0x04, 0x02}, {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},
    {0x42, 0x61, 0x51, 0x49, 0x46}, {0x21, 0x41, 0x45, 0x4B, 0x31}, {0x18, 0x14, 0x12, 0x7F, 0x10},
    {0x27, 0x45, 0x45, 0x45, 0x39}, {0x3C, 0x4A, 0x49, 0x49, 0x30}, {0x01, 0x71, 0x09, 0x05, 0x03},
    {0x36, 0x49, 0x49, 0x49, 0x36}, {0x06, 0x49, 0x49, 0x29, 0x1E}, {0x00, 0x36, 0x36, 0x00, 0x00},
    {0x00, 0x56, 0x36, 0x00, 0x00}, {0x08, 0x14, 0x22, 0x41, 0x00}, {0x14, 0x14, 0x14, 0x14, 0x14},
    {0x00, 0x41, 0x22, 0x14, 0x08}, {0x02, 0x01, 0x51, 0x09, 0x06}, {0x32, 0x49, 0x79, 0x41, 0x3E},
    {0x7E, 0x11, 0x11, 0x11, 0x7E}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
    {0x7F, 0x41, 0x41, 0x22, 0x1C}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x01, 0x01},
    {0x3E, 0x41, 0x41, 0x51, 0x32}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
    {0x20, 0x40, 0x41, 0x3F, 0x01}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
    {0x7F, 0x02, 0x04, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
    {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
    {0x46, 0x49, 0x49, 0x49, 0x31}, {0x01, 0x01, 0x7F, 0x01, 0x01}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x7F, 0x20, 0x18, 0x20, 0x7F}, {0x63, 0x14, 0x08, 0x14, 0x63},
    {0x03, 0x04, 0x78, 0x04, 0x03}, {0x61, 0x51, 0x49, 0x45, 0x43}, {0x00, 0x00, 0x7F, 0x41, 0x41},
    {0x02, 0x04, 0x08, 0x10, 0x20}, {0x41, 0x41, 0x7F, 0x00, 0x00}, {0x04, 0x02, 0x01, 0x02, 0x04},
    {0x40, 0x40, 0x40, 0x40, 0x40}, {0x00, 0x01, 0x02, 0x04, 0x00}, {0x20, 0x54, 0x54, 0x54, 0x78},
    {0x7F, 0x48, 0x44, 0x44, 0x38}, {0x38, 0x44, 0x44, 0x44, 0x20}, {0x38, 0x44, 0x44, 0x48, 0x7F},
    {0x38, 0x54, 0x54, 0x54, 0x18}, {0x08, 0x7E, 0x09, 0x01, 0x02}, {0x08, 0x14, 0x54, 0x54, 0x3C},
    {0x7F, 0x08, 0x04, 0x04, 0x78}, {0x00, 0x44, 0x7D, 0x40, 0x00}, {0x20, 0x40, 0x44, 0x3D, 0x00},
    {0x00, 0x7F, 0x10, 0x28, 0x44}, {0x00, 0x41, 0x7F, 0x40, 0x00}, {0x7C, 0x04, 0x18, 0x04, 0x78},
    {0x7C, 0x08, 0x04, 0x04, 0x78}, {0x38, 0x44, 0x44, 0x44, 0x38}, {0x7C, 0x14, 0x14, 0x14, 0x08},
    {0x08, 0x14, 0x14, 0x18, 0x7C}, {0x7C, 0x08, 0x04, 0x04, 0x08}, {0x48, 0x54, 0x54, 0x54, 0x20},
    {0x04, 0x3F, 0x44, 0x40, 0x20}, {0x3C, 0x40, 0x40, 0x20, 0x7C}, {0x1C, 0x20, 0x40, 0x20, 0x1C},
    {0x3C, 0x40, 0x30, 0x40, 0x3C}, {0x44, 0x28, 0x10, 0x28, 0x44}, {0x0C, 0x50, 0x50, 0x50, 0x3C},
    {0x44, 0x64, 0x54, 0x4C, 0x44}, {0x00, 0x08, 0x36, 0x41, 0x00}, {0x00, 0x00, 0x7F, 0x00, 0x00},
    {0x00, 0x41, 0x36, 0x08, 0x00}, {0x02, 0x01, 0x02, 0x04, 0x02},
}};

// The cache keeps at most this many strings per font; past it the font's strings are dropped
// (a game draws a few dozen distinct strings, so this only guards against unbounded growth).
constexpr std::size_t kMaxStringsPerFont = 1024;

// A font file opened once (bold or not) and shared by every size of it: SDL_ttf sets an open
// face's size in place, and each open face holds a few hundred kilobytes of tables and glyphs.
struct Face {
  std::string file;
  bool bold = false;
  TTF_Font* ttf = nullptr;
  int size = 0;  // the size it is set to
};

struct Font {
  std::string name;
  int size = 0;
  bool bold = false;
  Face* face = nullptr;  // null: the built-in font
  std::unordered_map<std::string, std::unique_ptr<Canvas>> rendered;
};

struct Service {
  std::mutex mu;
  bool ttf_ready = false;
  bool ttf_failed = false;
  bool builtin_only = false;
  // Open faces are left to process exit: closing them in a static destructor could run after
  // some other code has shut SDL_ttf down.
  std::vector<std::unique_ptr<Face>> faces;
  std::vector<std::unique_ptr<Font>> fonts;
};

Service& service() {
  static Service s;
  return s;
}

bool ensure_ttf(Service& s) {
  if (s.ttf_ready) return true;
  if (s.ttf_failed) return false;
  if (TTF_WasInit() || TTF_Init() == 0) {
    s.ttf_ready = true;
    return true;
  }
  s.ttf_failed = true;
  return false;
}

std::string match_file(const std::string& family, bool bold) {
  if (!FcInit()) return {};
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
  if (!pat) return {};
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string file;
  if (match) {
    FcChar8* f = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f)
      file = reinterpret_cast<const char*>(f);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

int builtin_scale(int size) { return std::max(1, (size + 4) / 8); }

// The font's face at the font's size (null for the built-in font).
TTF_Font* sized(const Font& f) {
  if (f.face == nullptr) return nullptr;
  if (f.face->size != f.size) {
    TTF_SetFontSize(f.face->ttf, f.size);
    f.face->size = f.size;
  }
  return f.face->ttf;
}

// The open face of a file, bold or not, at the given size; null when it cannot be had at that size.
Face* face_for(Service& s, const std::string& file, int size, bool bold) {
  Face* face = nullptr;
  for (auto& f : s.faces)
    if (f->bold == bold && f->file == file) face = f.get();
  if (face == nullptr) {
    TTF_Font* ttf = TTF_OpenFont(file.c_str(), size);
    if (ttf == nullptr) return nullptr;
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    if (bold && !(TTF_GetFontStyle(ttf) & TTF_STYLE_BOLD) &&
        std::string(TTF_FontFaceStyleName(ttf) ? TTF_FontFaceStyleName(ttf) : "").find("Bold") == std::string::npos)
      TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
    s.faces.push_back(std::make_unique<Face>(Face{file, bold, ttf, size}));
    return s.faces.back().get();
  }
  if (face->size != size) {
    if (TTF_SetFontSize(face->ttf, size) != 0) return nullptr;
    face->size = size;
  }
  return face;
}

Font& font_for(Service& s, const std::string& name, int size, bool bold) {
  for (auto& f : s.fonts)
    if (f->size == size && f->bold == bold && f->name == name) return *f;
  auto f = std::make_unique<Font>();
  f->name = name;
  f->size = size;
  f->bold = bold;
  if (!s.builtin_only && ensure_ttf(s)) {
    // The asked-for face, then the default sans, then DejaVu Sans by name.
    for (const std::string& family : {name, std::string{}, std::string{"DejaVu Sans"}}) {
      const std::string file = match_file(family, bold);
      if (file.empty()) continue;
      f->face = face_for(s, file, size, bold);
      if (f->face) break;
    }
  }
  s.fonts.push_back(std::move(f));
  return *s.fonts.back();
}

int line_height(const Font& f) {
  if (TTF_Font* ttf = sized(f)) return TTF_FontHeight(ttf);
  return 8 * builtin_scale(f.size);
}

// One line drawn in white into a new picture.
std::unique_ptr<Canvas> render_line(const Font& f, const std::string& line) {
  if (TTF_Font* ttf = sized(f)) {
    SDL_Surface* surf = TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return std::make_unique<Canvas>(0, 0);
    SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surf
                            : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    auto out = std::make_unique<Canvas>(argb ? argb->w : 0, argb ? argb->h : 0);
    if (argb) {
      SDL_LockSurface(argb);
      for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w,
                  out->pixels().begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
      }
      SDL_UnlockSurface(argb);
      if (argb != surf) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surf);
    return out;
  }
  const int k = builtin_scale(f.size);
  const int n = static_cast<int>(line.size());
  auto out = std::make_unique<Canvas>(std::max(0, n * 6 * k - k), 8 * k);
  const Rgba white{255, 255, 255, 255};
  for (int i = 0; i < n; ++i) {
    const auto ch = static_cast<unsigned char>(line[static_cast<size_t>(i)]);
    const auto& glyph = kGlyphs5x7[(ch >= 32 && ch <= 126) ? ch - 32u : '?' - 32u];
    for (int col = 0; col < 5; ++col)
      for (int row = 0; row < 7; ++row)
        if (glyph[static_cast<size_t>(col)] & (1u << row))
          out->fill_rect((i * 6 + col) * k, row * k, k, k, white);
  }
  return out;
}

const Canvas& rendered(Font& f, const std::string& line) {
  auto it = f.rendered.find(line);
  if (it != f.rendered.end()) return *it->second;
  if (f.rendered.size() >= kMaxStringsPerFont) f.rendered.clear();
  auto picture = render_line(f, line);
  picture->seal();
  return *f.rendered.emplace(line, std::move(picture)).first->second;
}

int line_width(Font& f, const std::string& line) {
  if (line.empty()) return 0;
  if (TTF_Font* ttf = sized(f)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0) return w;
    return 0;
  }
  const int k = builtin_scale(f.size);
  return static_cast<int>(line.size()) * 6 * k - k;
}

template <class F>
void for_each_line(const std::string& s, F&& fn) {
  std::size_t start = 0;
  int index = 0;
  while (true) {
    const std::size_t nl = s.find('\n', start);
    if (nl == std::string::npos) {
      fn(index, std::string_view(s).substr(start));
      return;
    }
    fn(index++, std::string_view(s).substr(start, nl - start));
    start = nl + 1;
  }
}

}  // namespace

Extent measure(const std::string& s, const std::string& font, int size, bool bold) {
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  Font& f = font_for(svc, font, size > 0 ? size : kDefaultSize, bold);
  Extent e;
  if (s.empty()) return e;
  std::string buf;
  for_each_line(s, [&](int index, std::string_view line) {
    buf.assign(line);
    e.w = std::max(e.w, line_width(f, buf));
    e.h = (index + 1) * line_height(f);
  });
  return e;
}

void draw(Canvas& canvas, double x, double y, const std::string& s, Rgba colour,
          const std::string& font, int size, bool bold) {
  if (s.empty() || colour.a == 0) return;
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  Font& f = font_for(svc, font, size > 0 ? size : kDefaultSize, bold);
  const Rgba tint{colour.r, colour.g, colour.b, 255};
  const double alpha = colour.a / 255.0;
  const int lh = line_height(f);
  auto draw_line = [&](int index, const std::string& line) {
    if (line.empty()) return;
    canvas.blit(rendered(f, line), 0, 0, x, y + index * lh, 1, 1, 0, tint, alpha);
  };
  if (s.find('\n') == std::string::npos) {
    draw_line(0, s);  // the common case: no copy of the string
    return;
  }
  std::string buf;
  for_each_line(s, [&](int index, std::string_view line) {
    buf.assign(line);
    draw_line(index, buf);
  });
}

std::string font_file(const std::string& font, bool bold) {
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  if (svc.builtin_only) return {};
  return match_file(font, bold);
}

std::size_t cached_strings() {
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  std::size_t n = 0;
  for (const auto& f : svc.fonts) n += f->rendered.size();
  return n;
}

std::size_t open_faces() {
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  return svc.faces.size();
}

void clear_cache() {
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  for (auto& f : svc.faces) TTF_CloseFont(f->ttf);
  svc.faces.clear();
  svc.fonts.clear();
}

void force_builtin_font(bool on) {
  clear_cache();
  Service& svc = service();
  std::lock_guard lock(svc.mu);
  svc.builtin_only = on;
}

}  // namespace rt::text

namespace rt {

void Canvas::text(double x, double y, const std::string& s, Rgba c, const std::string& font, int size,
                  bool bold) {
  text::draw(*this, x, y, s, c, font, size, bold);
}

}  // namespace rt
