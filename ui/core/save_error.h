// The message shown when a save fails.
#pragma once

#include <string>
#include <string_view>

namespace kelvox::ui {

inline constexpr char kSaveErrorTitle[] = "Kelvox";

// `reason` is the system's own explanation; the message also says that the
// file that was there, if any, is unchanged.
std::string SaveErrorMessage(std::string_view fileName, std::string_view reason);

}  // namespace kelvox::ui
