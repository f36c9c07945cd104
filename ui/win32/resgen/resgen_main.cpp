// kelvox-resgen TOOLBAR.xpm ICON.xpm OUTPUT-DIR
// Writes kelvox.rc, toolbar.bmp, kelvox.ico, kelvox.manifest, for the
// command-line tool kelvox-cli.rc and kelvox-cli.manifest, and for the
// installer product.nsh into OUTPUT-DIR.
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "bitmap_files.h"
#include "product_identity.h"
#include "resource_script.h"
#include "standard_palette.h"
#include "ui/core/texts.h"
#include "ui/core/toolbar.h"
#include "ui/core/xpm_image.h"

namespace {

using kelvox::ui::IndexedImage;

// Width and height that the icon must have, well within the 255 pixels that IconFile can store.
constexpr int kIconSize = 32;

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Binary
// mode keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Replaces whatever the file held. Binary mode matters for the images: text mode on Windows would
// put a carriage return before every byte of value 10.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closed before the test because buffered bytes may not be written until then; a failure at that
  // point sets the stream's fail state and is reported too.
  out.close();
  if (!out) std::fprintf(stderr, "kelvox-resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

// The image of `path` on the standard palette, `width` x `height` pixels.
std::optional<IndexedImage> ReadImage(const std::string& path, int width, int height) {
  // Each check relies on the one before it and prints its own message, so the caller only has to
  // test for nullopt.
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    std::fprintf(stderr, "kelvox-resgen: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  const std::optional<IndexedImage> image = kelvox::ui::ParseXpm(*text);
  if (!image) {
    std::fprintf(stderr, "kelvox-resgen: %s is not a well-formed XPM image\n", path.c_str());
    return std::nullopt;
  }
  if (image->width != width || image->height != height) {
    std::fprintf(stderr, "kelvox-resgen: %s is %dx%d, not %dx%d\n", path.c_str(), image->width,
                 image->height, width, height);
    return std::nullopt;
  }
  // BitmapFile and IconFile write the standard palette and not the image's own, so the pixel
  // indices must refer to it first.
  std::optional<IndexedImage> mapped = kelvox::resgen::OnStandardPalette(*image);
  if (!mapped)
    std::fprintf(stderr, "kelvox-resgen: %s uses a colour outside the 16 standard ones\n",
                 path.c_str());
  return mapped;
}

}  // namespace

// Reads and checks all input before it writes anything, so a bad image or version leaves the
// output folder untouched. Exit code 2 means wrong usage, 1 a failed input or output, 0 that all
// seven files were written.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: kelvox-resgen TOOLBAR.xpm ICON.xpm OUTPUT-DIR\n");
    return 2;
  }
  const std::string outputDir = argv[3];
  const std::optional<IndexedImage> toolbar =
      ReadImage(argv[1], kelvox::ui::kToolbarStripWidth, kelvox::ui::kToolbarImageHeight);
  const std::optional<IndexedImage> icon = ReadImage(argv[2], kIconSize, kIconSize);
  // Tested after both reads, so one run reports problems in both images.
  if (!toolbar || !icon) return 1;
  const std::optional<std::array<int, 4>> version =
      kelvox::resgen::FileVersionParts(kelvox::ui::kVersion);
  if (!version) {
    std::fprintf(stderr, "kelvox-resgen: the version %s is not a Windows file version\n",
                 kelvox::ui::kVersion);
    return 1;
  }

  namespace resgen = kelvox::resgen;
  // These paths serve twice: the files are written to them, and the resource scripts quote them as
  // the places to load from. Both scripts name the same icon file.
  const resgen::ResourceFiles files{outputDir + "/toolbar.bmp", outputDir + "/kelvox.ico",
                                    outputDir + "/kelvox.manifest"};
  const std::string toolManifest = outputDir + "/kelvox-cli.manifest";
  // The && chain stops at the first file that cannot be written; files already written stay. Each
  // script comes after the images and manifest it names, so a script that exists never points to a
  // file this run failed to write.
  const bool written =
      WriteFile(files.toolbarBitmap, resgen::BitmapFile(*toolbar)) &&
      WriteFile(files.icon, resgen::IconFile(*icon)) &&
      WriteFile(files.manifest, resgen::ApplicationManifest(*version, resgen::kWindowProgram)) &&
      WriteFile(outputDir + "/product.nsh", resgen::InstallerDefinitions(*version)) &&
      WriteFile(outputDir + "/kelvox.rc", resgen::ResourceScript(files, *version)) &&
      WriteFile(toolManifest, resgen::ApplicationManifest(*version, resgen::kCommandLineTool)) &&
      WriteFile(outputDir + "/kelvox-cli.rc",
                resgen::ToolResourceScript(files.icon, toolManifest, *version));
  return written ? 0 : 1;
}
