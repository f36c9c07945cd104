/*
 * Walks the bytes of a dialog template once, with a Reader that holds the position and a failure
 * flag that stays set. ReadDialogTemplate takes the header, the font if the style has one, and
 * then the items; the order of the reads is the order of the format. The flag is looked at between
 * items and at the end, not after each read.
 */
#include "dialog_template_reader.h"

#include <cstring>

namespace kelvox::win32::testing {

namespace {

class Reader {
 public:
  Reader(const void* bytes, std::size_t size)
      : bytes_(static_cast<const std::uint8_t*>(bytes)), size_(size) {}

  bool ok() const { return ok_; }

  // Puts up to four bytes together, lowest first, so 0x34 0x12 gives 0x1234. A read that does not
  // fit gives 0 and leaves the position where it was.
  std::uint32_t Take(std::size_t width) {
    if (pos_ + width > size_) {
      ok_ = false;
      return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += width;
    return value;
  }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Take(2)); }
  DWORD Dword() { return Take(4); }
  // Coordinates are signed: 0xFFFF comes out as -1, not 65535.
  int Short() { return static_cast<std::int16_t>(Word()); }

  // A zero-terminated UTF-16 string of ASCII characters.
  std::string String() {
    std::string text;
    while (ok_) {
      const std::uint16_t c = Word();
      if (c == 0) break;
      text += static_cast<char>(c);
    }
    return text;
  }

  // A name or an ordinal: 0xFFFF and a number, or a string (empty for none).
  std::string NameOrOrdinal() {
    // Looks at the two bytes without taking them, since a string must still be read from its first
    // character.
    if (pos_ + 2 <= size_ && bytes_[pos_] == 0xFF && bytes_[pos_ + 1] == 0xFF) {
      Word();
      std::string ordinal = "#";
      ordinal += std::to_string(Word());
      return ordinal;
    }
    return String();
  }

  // Rounds the offset up to a multiple of four, counted from the start of the template: 5 becomes
  // 8 and 8 stays 8.
  void AlignToDword() { pos_ = (pos_ + 3) & ~std::size_t{3}; }
  void Skip(std::size_t count) { pos_ += count; }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

std::string PredefinedClass(const std::string& name) {
  if (name == "#128") return "Button";
  if (name == "#129") return "Edit";
  if (name == "#130") return "Static";
  return name;
}

}  // namespace

std::optional<DialogTemplateData> ReadDialogTemplate(const void* bytes, std::size_t size) {
  Reader reader(bytes, size);
  if (reader.Word() != 1 || reader.Word() != 0xFFFF) return std::nullopt;
  DialogTemplateData data{};
  data.helpId = reader.Dword();
  data.exStyle = reader.Dword();
  data.style = reader.Dword();
  const int count = reader.Word();
  data.x = reader.Short();
  data.y = reader.Short();
  data.width = reader.Short();
  data.height = reader.Short();
  data.menu = reader.NameOrOrdinal();
  data.windowClass = reader.NameOrOrdinal();
  data.caption = reader.String();
  // The bytes hold these fields only with DS_SETFONT; read without it, they would swallow the
  // start of the first item.
  if (data.style & DS_SETFONT) {
    data.points = reader.Word();
    data.weight = reader.Word();
    data.italic = static_cast<int>(reader.Take(1));
    data.charset = static_cast<int>(reader.Take(1));
    data.face = reader.String();
  }
  for (int i = 0; i < count && reader.ok(); ++i) {
    reader.AlignToDword();
    TemplateItem item{};
    item.helpId = reader.Dword();
    item.exStyle = reader.Dword();
    item.style = reader.Dword();
    item.x = reader.Short();
    item.y = reader.Short();
    item.width = reader.Short();
    item.height = reader.Short();
    item.id = reader.Dword();
    item.windowClass = PredefinedClass(reader.NameOrOrdinal());
    item.text = reader.NameOrOrdinal();
    reader.Skip(reader.Word());  // creation data
    data.items.push_back(item);
  }
  // After a failed read the last item may be half filled with zeros, so the whole result is
  // dropped.
  if (!reader.ok()) return std::nullopt;
  return data;
}

}  // namespace kelvox::win32::testing
