#include "ui/core/save_error.h"

namespace kelvox::ui {

std::string SaveErrorMessage(std::string_view fileName, std::string_view reason) {
  std::string message = "The passwords could not be saved to\n";
  message += fileName;
  message += "\n\n";
  message += reason;
  message += "\n\nAny file that was there before is unchanged.";
  return message;
}

}  // namespace kelvox::ui
