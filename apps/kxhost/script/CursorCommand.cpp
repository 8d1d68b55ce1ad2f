/*
 * Prints one line about the cursor now shown. A toolkit cursor with an image comes before the
 * host's numbered cursor, and "none" is printed when there is neither. An image is named by
 * comparing its bytes with the files two levels down in the resource folder next to the plug-in.
 */
#include "CursorCommand.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "appkit/Cursor.h"

namespace kxscript {
namespace {

// The resource beside the plug-in whose bytes made the image.
std::string resourceNamed(const kxhost::Host& host, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path plugin = host.pluginFile();
  const std::filesystem::path folder = plugin.parent_path() / (plugin.stem().string() + ".resources");
  // With an error code a folder that cannot be opened gives an empty walk instead of an exception,
  // so a missing folder ends in "unknown".
  std::error_code ec;
  for (const auto& type : std::filesystem::directory_iterator(folder, ec)) {
    for (const auto& file : std::filesystem::directory_iterator(type.path(), ec)) {
      // Comparing sizes first avoids reading files that cannot match.
      if (file.file_size(ec) != bytes.size()) continue;
      std::ifstream in(file.path(), std::ios::binary);
      const std::vector<uint8_t> candidate{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (candidate == bytes) return type.path().filename().string() + "/" + file.path().filename().string();
    }
  }
  return "unknown";
}

}  // namespace

void printCursor(const kxhost::Host& host, std::ostream& out) {
  if (std::optional<appkit::Cursor::Shown> shown = appkit::Cursor::current(); shown && shown->image) {
    const appkit::Size size = shown->image->size();
    out << "cursor image " << resourceNamed(host, shown->image->data()) << " " << size.width << "x" << size.height
        << " hot spot " << shown->hotSpot.x << " " << shown->hotSpot.y << "\n";
  } else if (host.cursor()) {
    out << "cursor " << host.cursor() << "\n";
  } else {
    out << "cursor none\n";
  }
}

}  // namespace kxscript
