// The message shown when a save fails, and what a front end's write reports.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kelvox::ui {

inline constexpr char kSaveErrorTitle[] = "Kelvox";

// Why a chosen name is refused before anything is written: it does not fit
// the remembered name's 255 bytes.
inline constexpr char kNameTooLongReason[] = "The name is longer than 255 bytes.";

// What became of the file that was there when the write failed: a write
// through a temporary file leaves it unchanged; a file rewritten in place
// (when its folder takes no new file) may have lost its earlier content.
enum class EarlierFile { Unchanged, MayBeLost };

// The outcome of a write: an empty reason on success, otherwise the system's
// own explanation. A front end that only ever writes through a temporary
// file may return just the reason.
struct WriteFailure {
  WriteFailure(std::string why = {}, EarlierFile earlierFile = EarlierFile::Unchanged)
      : reason(std::move(why)), earlier(earlierFile) {}

  std::string reason;
  EarlierFile earlier;
};

// Names the file, gives `reason` and says what became of the earlier file.
std::string SaveErrorMessage(std::string_view fileName, std::string_view reason,
                             EarlierFile earlier = EarlierFile::Unchanged);

}  // namespace kelvox::ui
