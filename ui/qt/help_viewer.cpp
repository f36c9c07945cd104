/*
 * Finds a help file, parses it, and shows its topics in a list whose current row decides the text
 * on the page. Open stores the document before it selects a row, because the selection runs
 * ShowTopic, which reads that document. When reading or parsing fails, the list and document stay
 * empty and the page holds a plain notice, so the same window can serve the next call.
 */
#include "ui/qt/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QSplitter>

namespace kelvox::qt {

namespace {

constexpr QSize kViewerSize(640, 480);
constexpr int kTopicListWidth = 200;
constexpr char kViewerTitle[] = "Help";

// Paragraphs are separated by blank lines, items within one by line feeds.
QString TopicHtml(const ui::HelpTopic& topic) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(topic.title).toHtmlEscaped());
  for (const QString& paragraph : QString::fromUtf8(topic.body).split(QStringLiteral("\n\n"))) {
    // Escaping comes before the line breaks are put in, or the <br> tags would be escaped too:
    // "a<b", a line feed and "c" become "a&lt;b<br>c".
    html += QStringLiteral("<p style=\"white-space: pre-wrap\">%1</p>")
                .arg(paragraph.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
  }
  return html;
}

}  // namespace

// The order of the directories decides when several hold the file. The empty result is what Open
// takes as not found.
QString FindHelpFile(const QString& fileName, const QStringList& directories) {
  for (const QString& directory : directories) {
    const QString path = QDir(directory).filePath(fileName);
    if (QFile::exists(path)) return path;
  }
  return {};
}

QStringList DefaultHelpDirectories() {
  const QString programDirectory = QCoreApplication::applicationDirPath();
  return {programDirectory,
          QDir(programDirectory).filePath(QStringLiteral(KELVOX_HELP_DIR_FROM_PROGRAM))};
}

// The window flag gives the viewer its own frame although it has an owner, which still deletes it.
// The list and the page start without a parent and get one when the splitter takes them.
HelpViewer::HelpViewer(QWidget* owner)
    : QWidget(owner, Qt::Window), topics_(new QListWidget), page_(new QTextBrowser) {
  auto* splitter = new QSplitter;
  splitter->addWidget(topics_);
  splitter->addWidget(page_);
  // Extra width goes to the page at index 1, not to the list; the start is 200 pixels for the list
  // and 640 - 200 = 440 for the page.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kTopicListWidth, kViewerSize.width() - kTopicListWidth});
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter);
  resize(kViewerSize);
  setAttribute(Qt::WA_QuitOnClose, false);  // the run ends with the main window
  connect(topics_, &QListWidget::currentRowChanged, this, &HelpViewer::ShowTopic);
}

void HelpViewer::Open(const QString& path, const QString& fileName) {
  // Clearing first means a failed load leaves no topics of an earlier file to choose from.
  topics_->clear();
  document_ = {};
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    ShowNotice(QStringLiteral("The help file %1 could not be found or read.").arg(fileName));
    return;
  }
  const QByteArray text = file.readAll();
  std::optional<ui::HelpDocument> document =
      ui::ParseHelpDocument(std::string_view(text.constData(), std::size_t(text.size())));
  if (!document) {
    ShowNotice(
        QStringLiteral("The file %1 is not a help file that this viewer can show.").arg(path));
    return;
  }
  document_ = std::move(*document);
  setWindowTitle(QString::fromUtf8(document_.title));
  for (const ui::HelpTopic& topic : document_.topics)
    topics_->addItem(QString::fromUtf8(topic.title));
  // The list was emptied above, so this changes the row from none to 0 even on a repeated call,
  // and the signal fills the page.
  topics_->setCurrentRow(0);  // the contents
}

void HelpViewer::ShowTopic(int row) {
  // The row is -1 when no item is current, as after the list is cleared.
  if (row < 0 || row >= int(document_.topics.size())) return;
  page_->setHtml(TopicHtml(document_.topics[std::size_t(row)]));
}

void HelpViewer::ShowNotice(const QString& notice) {
  setWindowTitle(QString::fromLatin1(kViewerTitle));
  // Set as plain text, so characters such as < in a file name show as they are.
  page_->setPlainText(notice);
}

}  // namespace kelvox::qt
