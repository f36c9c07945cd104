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

// The program's identity, shown in the About box and written into the
// Windows program's version resource and installer. KELVOX_VERSION is the
// build's one version number, given by CMake.
inline constexpr char kProductName[] = "Kelvox";
inline constexpr char kVersion[] = KELVOX_VERSION;
#define KELVOX_MAKER "The Kelvox developers"
inline constexpr char kMaker[] = KELVOX_MAKER;
#define KELVOX_COPYRIGHT "Copyright (C) 2026 " KELVOX_MAKER
inline constexpr char kCopyright[] = KELVOX_COPYRIGHT;

// Eight lines joined by line feeds, none after the last.
inline constexpr char AboutText[] = "Kelvox  v" KELVOX_VERSION ".\n" KELVOX_COPYRIGHT
                                    "\n"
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
