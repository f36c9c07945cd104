// The window's own texts.
#pragma once

namespace kelvox::ui {

inline constexpr char kWindowTitle[] = "Kelvox";  // the main window's caption
inline constexpr char kAboutTitle[] = "Kelvox";
inline constexpr char kPrintJobName[] = "Kelvox";

// One literal for the address, so that the About text and the Yes button can
// never disagree.
#define KELVOX_HOME_PAGE "https://www.kelvox.example/"
inline constexpr char HomePageAddress[] = KELVOX_HOME_PAGE;

// Eight lines joined by line feeds, none after the last.
inline constexpr char AboutText[] =
    "Kelvox  v2.1.\n"
    "Copyright (C) 2026 The Kelvox developers\n"
    "  \n"
    "All comments, suggestions, questions send\n"
    "        to support@kelvox.example  .\n" KELVOX_HOME_PAGE
    "\n"
    " \n"
    "                Do you wish go to the Homepage now?";

inline constexpr char kSaveDialogTitle[] = "Save File As";
inline constexpr char kSaveDefaultExtension[] = "txt";

struct FileFilter {
  const char* description;
  const char* pattern;
};
inline constexpr FileFilter kSaveFilters[] = {{"Text Files", "*.txt"}, {"All Files", "*.*"}};

inline constexpr char kHelpFileName[] = "kelvox.hlp";

}  // namespace kelvox::ui
