/*
 * Shows a help file in a single window, with the topic list on the left and the chosen topic's
 * text on the right. ShowHelpViewer creates the window if there is none, then reads the file again
 * on each call and brings the window forward. Choosing a topic arrives as WM_COMMAND and leads to
 * ShowTopic. The functions share one viewer state, which is used without locking and so belongs to
 * the window's thread.
 */
#include "help_viewer.h"

#include <optional>
#include <string>
#include <string_view>

#include "main_dialog.h"
#include "system_error.h"
#include "ui/core/help_document.h"

namespace kelvox::win32 {

namespace {

constexpr char kViewerTitle[] = "Kelvox Help";
constexpr int kViewerWidth = 640;
constexpr int kViewerHeight = 480;
constexpr int kTopicListPercent = 30;
constexpr int kTopicListId = 1;
constexpr int kTopicTextId = 2;

struct HelpViewer {
  HWND window = nullptr;
  HWND topicList = nullptr;
  HWND topicText = nullptr;
  ui::HelpDocument document;
};

// An item's index in the list box is also its topic's index in the document, so the two must be
// filled and emptied together.
HelpViewer viewer;

// The edit control breaks lines at CR LF only.
std::string WithWindowsLineBreaks(std::string_view text) {
  std::string converted;
  for (char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

// A name without a folder stands beside the program.
std::string HelpFilePath(const char* helpFileName) {
  const std::string_view name = helpFileName;
  // With the program at C:\Kelvox\kelvox.exe, "a.txt" becomes C:\Kelvox\a.txt, while "docs\a.txt"
  // is used as it stands.
  if (name.find_first_of("\\/:") != std::string_view::npos) return std::string(name);
  char program[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string path(program, length < MAX_PATH ? length : 0);
  // If the program's path was empty or cut short, find_last_of gives npos, npos + 1 is 0, and the
  // bare name remains.
  path.erase(path.find_last_of("\\/") + 1);
  return path + std::string(name);
}

// The file's bytes, or nullopt with the system's reason in `reason`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason) {
  // Sharing for reading only keeps writers out, so the size taken below still holds when the bytes
  // are read.
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = SystemErrorText(GetLastError());
    return std::nullopt;
  }
  std::string content(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  const bool complete =
      ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr) &&
      read == content.size();
  // Taken before CloseHandle, which may replace the last error.
  if (!complete) reason = SystemErrorText(GetLastError());
  CloseHandle(file);
  if (!complete) return std::nullopt;
  return content;
}

// The index must lie within the topics; it is not checked here.
void ShowTopic(int index) {
  const ui::HelpTopic& topic = viewer.document.topics[static_cast<std::size_t>(index)];
  // LB_SETCURSEL sends no LBN_SELCHANGE, so this does not come back through WM_COMMAND.
  SendMessageA(viewer.topicList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SetWindowTextA(viewer.topicText,
                 WithWindowsLineBreaks(topic.title + "\n\n" + topic.body).c_str());
}

void ShowNotice(const std::string& notice) {
  // Load has already emptied the list; dropping the old topics keeps the document in step with it.
  viewer.document = {};
  SetWindowTextA(viewer.window, kViewerTitle);
  SetWindowTextA(viewer.topicText, WithWindowsLineBreaks(notice).c_str());
}

void Load(const std::string& path) {
  // Without this, a second call would append the new titles to the old ones.
  SendMessageA(viewer.topicList, LB_RESETCONTENT, 0, 0);
  std::string reason;
  const std::optional<std::string> content = ReadWholeFile(path, reason);
  if (!content) {
    ShowNotice("The help file\n" + path + "\ncould not be opened:\n" + reason);
    return;
  }
  std::optional<ui::HelpDocument> document = ui::ParseHelpDocument(*content);
  if (!document) {
    ShowNotice("The file\n" + path + "\nis not a Kelvox help file.");
    return;
  }
  viewer.document = std::move(*document);
  SetWindowTextA(viewer.window, viewer.document.title.c_str());
  for (const ui::HelpTopic& topic : viewer.document.topics)
    SendMessageA(viewer.topicList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(topic.title.c_str()));
  ShowTopic(0);  // the contents
}

HWND CreateChild(HWND parent, const char* windowClass, DWORD style, int id) {
  // Created without a size; the parent's WM_SIZE gives it one through LayOut.
  const HWND child =
      CreateWindowExA(WS_EX_CLIENTEDGE, windowClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                      parent, reinterpret_cast<HMENU>(INT_PTR{id}), ModuleInstance, nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return child;
}

void LayOut(int width, int height) {
  // A client width of 641 gives the list 192 and the text the remaining 449, so rounding leaves no
  // gap.
  const int listWidth = width * kTopicListPercent / 100;
  MoveWindow(viewer.topicList, 0, 0, listWidth, height, TRUE);
  MoveWindow(viewer.topicText, listWidth, 0, width - listWidth, height, TRUE);
}

LRESULT CALLBACK HelpViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // LBS_NOTIFY is what makes the list report selections. LBS_SORT must stay out, or indices
      // would no longer match the topics.
      viewer.topicList = CreateChild(window, "ListBox",
                                     WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kTopicListId);
      viewer.topicText = CreateChild(
          window, "Edit", WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kTopicTextId);
      return 0;
    case WM_SIZE:
      LayOut(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      // The read-only topic text reads as a page, not as a greyed field.
      if (reinterpret_cast<HWND>(lParam) != viewer.topicText) break;
      // The background colour fills behind the characters, the returned brush the rest. The system
      // owns that brush, so it is not deleted.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_SETFOCUS:
      // Passed on to the list, so that the arrow keys choose topics at once.
      SetFocus(viewer.topicList);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kTopicListId && HIWORD(wParam) == LBN_SELCHANGE) {
        // LB_ERR, which is -1, means no selection; it is ruled out before the cast to an unsigned
        // type.
        const LRESULT index = SendMessageA(viewer.topicList, LB_GETCURSEL, 0, 0);
        if (index >= 0 && static_cast<std::size_t>(index) < viewer.document.topics.size())
          ShowTopic(static_cast<int>(index));
      }
      return 0;
    case WM_DESTROY:
      // Clearing the window handle lets the next ShowHelpViewer create a new window. No quit
      // message is posted, so closing the help does not end the program's message loop.
      viewer = {};
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterViewerClass() {
  WNDCLASSA windowClass{};
  // The class outlives the window, and registering it a second time would fail.
  if (GetClassInfoA(ModuleInstance, kHelpViewerClass, &windowClass)) return true;
  windowClass.lpfnWndProc = HelpViewerProc;
  windowClass.hInstance = ModuleInstance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kHelpViewerClass;
  return RegisterClassA(&windowClass) != 0;
}

}  // namespace

void ShowHelpViewer(const char* helpFileName) {
  if (viewer.window == nullptr) {
    if (!RegisterViewerClass()) return;
    // WM_CREATE runs inside this call, so the child controls exist before Load fills them, but
    // viewer.window is still null while they are made.
    viewer.window = CreateWindowExA(0, kHelpViewerClass, kViewerTitle, WS_OVERLAPPEDWINDOW,
                                    CW_USEDEFAULT, CW_USEDEFAULT, kViewerWidth, kViewerHeight,
                                    nullptr, nullptr, ModuleInstance, nullptr);
    if (viewer.window == nullptr) return;
  }
  Load(HelpFilePath(helpFileName));
  ShowWindow(viewer.window, SW_SHOWNORMAL);
  SetForegroundWindow(viewer.window);
}

}  // namespace kelvox::win32
