/*
 * Joins the message in a fixed order, with the name on a line of its own and the reason and the
 * earlier file's fate as separate paragraphs.
 */
#include "ui/core/save_error.h"

namespace kelvox::ui {

std::string SaveErrorMessage(std::string_view fileName, std::string_view reason,
                             EarlierFile earlier) {
  std::string message = "The passwords could not be saved to\n";
  message += fileName;
  message += "\n\n";
  message += reason;
  message += earlier == EarlierFile::Unchanged
                 ? "\n\nAny file that was there before is unchanged."
                 : "\n\nThe file was being rewritten in place, so its earlier content may be lost.";
  return message;
}

}  // namespace kelvox::ui
