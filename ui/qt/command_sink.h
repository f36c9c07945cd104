// Where the controls, the menu items and the toolbar buttons send their
// command words.
#pragma once

#include <cstdint>
#include <functional>

namespace kelvox::qt {

using CommandSink = std::function<void(std::uint32_t commandWord)>;

}  // namespace kelvox::qt
