#include "cli/password_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "cli/platform.h"
#include "cli/shown_text.h"

namespace kelvox::cli {

namespace {

// A saved batch is at most 40 passwords of 20 characters and their spaces,
// 1040 bytes; this leaves room for an editor's line ends, or for a list of
// passwords to audit one after another, and keeps a wrong file, or a device
// that never ends, from being read on and on.
constexpr std::size_t kInputLimit = 1u << 16;

constexpr char kPrompt[] = "Password to audit: ";

std::vector<std::string> WordsOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The words of `stream` up to its end, or why it could not be read, the
// system's words for it after `cannotRead`; `tooLarge` is what a stream
// longer than kInputLimit is said to be too large for.
PasswordInput ReadWords(std::FILE* stream, const std::string& cannotRead,
                        const std::string& tooLarge) {
  std::string content;
  char chunk[4096];
  for (std::size_t read;
       content.size() <= kInputLimit && (read = std::fread(chunk, 1, sizeof chunk, stream)) > 0;) {
    content.append(chunk, read);
  }
  if (std::ferror(stream)) return {{}, cannotRead + std::strerror(errno)};
  if (content.size() > kInputLimit) {
    return {{}, tooLarge + ": it holds more than " + std::to_string(kInputLimit) + " bytes"};
  }
  return {WordsOf(content), {}};
}

// One line typed on the terminal, the typing hidden; its words. The
// terminal itself holds a line to a few thousand characters.
PasswordInput ReadTypedLine() {
  const bool hidden = HideInputEcho(kPrompt);
  std::fputs(kPrompt, stderr);
  std::fflush(stderr);
  std::string line;
  for (int c; (c = std::getc(stdin)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
  if (hidden) RestoreInputEcho();
  return {WordsOf(line), {}};
}

}  // namespace

PasswordInput ReadSavedBatch(const std::string& fileName) {
  const std::string name = TerminalText(fileName);
  const std::string cannotRead = "cannot read '" + name + "': ";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"),
                                                             std::fclose);
  if (!file) return {{}, cannotRead + std::strerror(errno)};  // errno read before any allocation
  PasswordInput saved =
      ReadWords(file.get(), cannotRead, "'" + name + "' is too large for a saved batch");
  if (saved.error.empty() && saved.passwords.empty()) {
    saved.error = "'" + name + "' holds no password";
  }
  return saved;
}

PasswordInput ReadPasswordsFromInput() {
  PasswordInput input = StandardInputIsTerminal()
                            ? ReadTypedLine()
                            : ReadWords(stdin, "cannot read standard input: ",
                                        "standard input is too large for a list of passwords");
  if (input.error.empty() && input.passwords.empty()) {
    input.error = "audit needs a password to search for (see --help)";
  }
  return input;
}

}  // namespace kelvox::cli
