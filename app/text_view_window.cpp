#include "app/text_view_window.h"

#include "platform/text_decoding.h"
#include "support/files/shared_content.h"
#include "support/files/text_file.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QKeyEvent>

#include <algorithm>
#include <functional>

namespace app {

namespace {

int viewerCount = 0;

// Runs `close` when Escape is pressed in the watched widget.
class EscapeCloses : public QObject {
public:
    EscapeCloses(QObject* parent, std::function<void()> close) : QObject(parent), close_(std::move(close)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

// The whole text of a help or reminder file, or nothing when it cannot be opened.
std::optional<QString> readText(const std::string& fileName)
{
    support::TextFile file;
    if (file.open(support::locateContent(fileName)) != support::ioresult::ok) return std::nullopt;
    std::string bytes;
    while (auto line = file.nextLine()) {
        bytes += *line;
        bytes += '\n';
    }
    if (!bytes.empty()) bytes.pop_back();
    return platform::fileText(bytes);
}

} // namespace

int TextViewWindow::openViewerCount() { return viewerCount; }

namespace {

// The exercise's bold 13-pixel font, or as large as the desktop's font where
// the user has chosen a larger one.
QFont viewerFont()
{
    constexpr int usualPixels = 13;
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(usualPixels, QFontInfo(QGuiApplication::font()).pixelSize()));
    font.setBold(true);
    return font;
}

// Black on white, unless the desktop's palette sets light text on a dark
// ground (a dark or high-contrast theme): then the desktop's own colours.
QPalette viewerColours(QPalette colours)
{
    const QPalette desktop = QGuiApplication::palette();
    const QColor text = desktop.color(QPalette::Text);
    const QColor base = desktop.color(QPalette::Base);
    const bool lightOnDark = text.lightness() > base.lightness();
    colours.setColor(QPalette::Base, lightOnDark ? base : QColor(Qt::white));
    colours.setColor(QPalette::Text, lightOnDark ? text : QColor(Qt::black));
    return colours;
}

// The viewer's usual width, or wider where a line of the text (a translated
// one, say) needs it, as far as the screen allows.
int widthFor(const QString& text)
{
    constexpr int usualWidth = 550;
    constexpr int besideText = 50;  // margins, padding and scroll bar
    const QFontMetrics metrics(viewerFont());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() - 10 : usualWidth;
    return std::max(usualWidth, std::min(widest + besideText, screenWidth));
}

} // namespace

TextViewWindow::TextViewWindow(platform::Window& owner, const QString& title, const std::string& fileName,
                               ViewerList* list)
    : Window(&owner, title), list_(list), fileName_(fileName.substr(0, 79)), text_(readText(fileName_))
{
    platform::WindowStyle style;
    style.sysMenu = true;
    style.minimizeBox = true;
    style.maximizeBox = true;
    setStyle(style);
    setOuterPlacement(5 + 20 * viewerCount, 45 + 20 * viewerCount, widthFor(text_.value_or(QString())), 400);
    ++viewerCount;
}

TextViewWindow::~TextViewWindow() { --viewerCount; }

QPlainTextEdit* TextViewWindow::view() const { return view_.data(); }

// Black on white in the exercise's bold system font (see viewerFont and
// viewerColours), lines unwrapped, 20 pixels in from the left and 10 from the
// top as the text was always set.
QWidget* TextViewWindow::createContent(QWidget& frame)
{
    view_ = new QPlainTextEdit(&frame);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFont(viewerFont());
    view_->setPalette(viewerColours(view_->palette()));
    view_->document()->setDocumentMargin(10);
    view_->setStyleSheet("QPlainTextEdit { padding-left: 10px; }");
    view_->setAutoFillBackground(true);
    view_->setPlainText(text());
    view_->setAccessibleName(title());
    // Escape closes the viewer, as its frame's close button does.
    view_->installEventFilter(new EscapeCloses(view_, [this] { onClose(); }));
    return view_;
}

void TextViewWindow::onClose()
{
    if (list_) list_->close(this);
}

TextViewWindow* ViewerList::open(platform::Window& owner, const QString& title, const std::string& fileName)
{
    auto viewer = std::make_unique<TextViewWindow>(owner, title, fileName, this);
    if (!viewer->fileOpen()) return nullptr;
    viewer->create();
    viewer->show();
    viewers_.push_back(std::move(viewer));
    return viewers_.back().get();
}

void ViewerList::close(TextViewWindow* viewer)
{
    const auto it = std::find_if(viewers_.begin(), viewers_.end(), [viewer](const auto& v) { return v.get() == viewer; });
    if (it != viewers_.end()) viewers_.erase(it);
}

} // namespace app
