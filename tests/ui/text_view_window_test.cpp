/*
 * Tests TextViewWindow through ViewerList. The open helper writes help.hlp into the fixture
 * folder, asks the list to open it under an Owner window, sizes the viewer and processes events so
 * the layout and scroll bars settle. The list keeps track of the open viewers; a first viewer
 * lands at (5, 45) and a second at (25, 65), and a viewer whose file is missing is not kept. The
 * cases check the decoded text, the scroll bars, keyboard and wheel scrolling, that each shipped
 * help text fits its width, and how the viewer's font and colours yield to the desktop's.
 */
#include "app/text_view_window.h"
#include "ui/large_font.h"
#include "ui/ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <optional>

using app::TextViewWindow;
using app::ViewerList;

namespace {

// A top-level window at (0, 0), 200 by 100, so that viewer positions can be checked as fixed
// points.
class Owner : public platform::Window {
public:
    Owner() : Window(nullptr, "owner") { setPlacement(0, 0, 200, 100); }
};

// Builds 81 CR LF lines, 80 wide ones then one of 300 characters, so that at 550 by 400 both
// scroll bars are needed.
std::string tallText()
{
    std::string tall;
    for (int i = 0; i < 80; ++i) tall += "A line of a long help text, wider than most lines in the file, to be scrolled\r\n";
    return tall + std::string(300, 'w') + "\r\n";
}

} // namespace

class TextViewTest : public UiTest {
protected:
    // Every call rewrites the same file name, so each viewer shows the bytes given to that call,
    // while the viewer itself stays owned by viewers.
    TextViewWindow& open(const std::string& bytes)
    {
        writeFile("help.hlp", bytes);
        TextViewWindow* viewer = viewers.open(owner, "Help", "help.hlp");
        EXPECT_NE(viewer, nullptr);
        // A fixed 550 by 400 makes the scroll-bar checks independent of the default size.
        viewer->widget()->resize(550, 400);
        // Lets the resize and the layout take effect before scroll-bar visibility is read.
        QApplication::processEvents();
        return *viewer;
    }
    // Declared before viewers, so viewers is destroyed first and no viewer outlives its owner.
    Owner owner;
    ViewerList viewers;
};

// Valid UTF-8 is decoded as UTF-8 and other bytes as Latin-1, since both rows give the same text.
// CR LF becomes a plain line break, and no empty line is left after the last one.
TEST_F(TextViewTest, ShowsTheFilesLinesReadOnlyInTheirEncoding)
{
    owner.create();
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"CR LF lines", "one line\r\ntwo\r\n", "one line\ntwo"},
        {"UTF-8", "Gr\xC3\xB6\xC3\x9F" "e\r\n", QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e")},
        {"Latin-1", "Gr\xF6\xDF" "e\r\n", QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e")},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextViewWindow& viewer = open(c.bytes);
        EXPECT_TRUE(viewer.visible());
        EXPECT_EQ(viewer.view()->toPlainText(), c.shown);
        EXPECT_TRUE(viewer.view()->isReadOnly());
        EXPECT_EQ(viewer.view()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
}

// Scroll bars show only when the text is taller or wider than the view.
TEST_F(TextViewTest, ScrollBarsOnlyWhenNeeded)
{
    owner.create();
    TextViewWindow& small = open("one line\r\ntwo\r\n");
    EXPECT_FALSE(small.view()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(small.view()->horizontalScrollBar()->isVisible());
    TextViewWindow& big = open(tallText());
    EXPECT_TRUE(big.view()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(big.view()->horizontalScrollBar()->isVisible());
}

// Opening a missing file returns null and must not leave a hidden viewer. The list, the static
// openViewerCount and the top-level windows titled Help all still count just the first viewer.
TEST_F(TextViewTest, AMissingFileIsReleasedAtOnce)
{
    owner.create();
    open("");
    // However often Help is asked for a missing file, no hidden viewer is left behind.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(viewers.open(owner, "Help", "absent.hlp"), nullptr);
    EXPECT_EQ(viewers.viewers().size(), 1u);
    EXPECT_EQ(TextViewWindow::openViewerCount(), 1);
    // Flushing deferred deletes means any released window whose deletion was queued is gone before
    // the top-level widgets are counted.
    platform::flushDeferredDeletes();
    int helpWindows = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) helpWindows += w->windowTitle() == "Help";
    EXPECT_EQ(helpWindows, 1);
    TextViewWindow& second = open("x\r\n");
    // The next viewer still takes the second place, so the missing files took no place.
    EXPECT_EQ(second.widget()->pos(), QPoint(25, 65));
}

// Closing both viewers, one by onClose and one by Escape, empties the list. The next viewer then
// goes back to the first place, (5, 45).
TEST_F(TextViewTest, ClosingViewersFreesTheirPlaces)
{
    owner.create();
    TextViewWindow& first = open("a\r\n");
    TextViewWindow& second = open("b\r\n");
    EXPECT_EQ(second.widget()->pos(), QPoint(25, 65));
    second.onClose();
    // Escape closes a viewer as its close button does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape is sent to the text view, not the window, so closing has to work from the focused
    // view.
    QApplication::sendEvent(first.view(), &escape);
    EXPECT_TRUE(viewers.viewers().empty());
    EXPECT_EQ(open("c\r\n").widget()->pos(), QPoint(5, 45));
}

// Checks that the view takes Tab focus and that the keys move the scroll bars by a line, a page or
// to either end.
TEST_F(TextViewTest, KeysAndTheWheelScrollTheText)
{
    owner.create();
    TextViewWindow& viewer = open(tallText());
    QPlainTextEdit* view = viewer.view();
    EXPECT_NE(view->focusPolicy() & Qt::TabFocus, 0);
    QScrollBar* down = view->verticalScrollBar();
    QScrollBar* across = view->horizontalScrollBar();
    const auto press = [view](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    const auto wheel = [view](QPoint delta) {
        // The angle delta of ±120 is one wheel notch, and the pixel delta is left empty so the
        // angle is used.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    press(Qt::Key_Down);
    EXPECT_EQ(down->value(), 1);
    press(Qt::Key_PageDown);
    const int page = down->value();
    // More than 10 lines shows that PageDown moved a page and not a single line.
    EXPECT_GT(page, 10);
    press(Qt::Key_Up);
    EXPECT_EQ(down->value(), page - 1);
    press(Qt::Key_End);
    EXPECT_EQ(down->value(), down->maximum());
    press(Qt::Key_Home);
    EXPECT_EQ(down->value(), 0);
    press(Qt::Key_Right);
    EXPECT_GT(across->value(), 0);
    press(Qt::Key_Left);
    EXPECT_EQ(across->value(), 0);

    // A notch of the wheel down scrolls three lines.
    wheel(QPoint(0, -120));
    EXPECT_EQ(down->value(), 3);
    wheel(QPoint(0, 120));
    EXPECT_EQ(down->value(), 0);
}

// Every shipped help text is read without scrolling sideways: an English one
// in the viewer's usual width, a translated one in a viewer widened for it.
TEST_F(TextViewTest, EveryShippedHelpTextFitsItsWidth)
{
    owner.create();
    // HELIOFLUX_CONTENT_DIR is a compile-time define naming the content folder. English help texts
    // sit at its top, and each language has a subfolder of .hlp files.
    const QDir content(QStringLiteral(HELIOFLUX_CONTENT_DIR));
    QStringList texts;
    for (const QString& language : content.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& name : QDir(content.filePath(language)).entryList({"*.hlp"}))
            texts.append(language + '/' + name);
    const QStringList english = content.entryList({"*.hlp"});
    texts.append(english);
    // Three language folders as full as the English one give four times the English count, so a
    // missing translation fails here.
    EXPECT_GE(texts.size(), 4 * english.size());  // English and three languages
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TextViewWindow* viewer = viewers.open(owner, "Help", content.filePath(text).toStdString());
        ASSERT_NE(viewer, nullptr);
        QApplication::processEvents();
        EXPECT_FALSE(viewer->view()->horizontalScrollBar()->isVisible());
        // Texts without a slash are the English ones, and they must keep the usual width of 550; a
        // translated text may widen its viewer.
        if (!text.contains('/')) {
            EXPECT_EQ(viewer->widget()->width(), 550);
        }
        // Each viewer is closed before the next file, so the list does not grow over all the
        // shipped texts.
        viewers.close(viewer);
    }
}

// The viewer's own look, bold 13 pixels in black on white, gives way to a
// larger desktop font and to light-on-dark desktop colours.
TEST_F(TextViewTest, KeepsItsLookUnlessTheDesktopAsksForLargerTextOrOtherColours)
{
    owner.create();
    QPalette highContrast;
    highContrast.setColor(QPalette::Base, Qt::black);
    highContrast.setColor(QPalette::Window, Qt::black);
    highContrast.setColor(QPalette::Text, Qt::yellow);
    highContrast.setColor(QPalette::WindowText, Qt::yellow);
    // Usual and LargeFont keep the viewer's black on white. LightColours is still dark-on-light,
    // so it keeps that look too. HighContrast has a dark base, so it switches to the desktop's
    // colours.
    enum class Desktop { Usual, LargeFont, HighContrast, LightColours };
    const struct {
        const char* name;
        Desktop desktop;
        bool largerText;
        QColor text, base;
    } cases[] = {
        {"usual desktop", Desktop::Usual, false, Qt::black, Qt::white},
        {"large desktop font", Desktop::LargeFont, true, Qt::black, Qt::white},
        {"high-contrast colours", Desktop::HighContrast, false, Qt::yellow, Qt::black},
        {"other dark-on-light colours", Desktop::LightColours, false, Qt::black, Qt::white},
    };
    // Saved so that every case, and the end of the test, can go back to the usual palette.
    const QPalette usualPalette = QApplication::palette();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<testing_support::LargeFont> large;
        // The optional scopes LargeFont to this one iteration: it is built here and destroyed when
        // the loop body ends.
        if (c.desktop == Desktop::LargeFont) large.emplace();
        if (c.desktop == Desktop::HighContrast) QApplication::setPalette(highContrast);
        if (c.desktop == Desktop::LightColours) {
            QPalette beige = usualPalette;
            beige.setColor(QPalette::Base, QColor(245, 240, 220));
            beige.setColor(QPalette::Text, QColor(40, 40, 90));
            QApplication::setPalette(beige);
        }
        TextViewWindow& viewer = open("Sun\r\n");
        const QFont font = viewer.view()->font();
        EXPECT_TRUE(font.bold());
        const int desktopPixels = QFontInfo(QApplication::font()).pixelSize();
        // Under a larger desktop font the viewer uses the desktop's pixel size, otherwise its own
        // 13.
        EXPECT_EQ(font.pixelSize(), c.largerText ? desktopPixels : 13);
        if (c.largerText) {
            EXPECT_GT(desktopPixels, 13);
        }
        // The colours as painted, not only as set: a corner of the page, and the darkest or lightest letter pixel.
        const QImage shot = viewer.view()->viewport()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() - 5, shot.height() - 5), c.base);
        bool textColourSeen = false;
        // Scans the top-left 80 by 40 pixels, where the first line is drawn, for any pixel exactly
        // in the text colour.
        for (int y = 0; y < 40 && !textColourSeen; ++y)
            for (int x = 0; x < 80 && !textColourSeen; ++x) textColourSeen = shot.pixelColor(x, y) == c.text;
        EXPECT_TRUE(textColourSeen);
        viewers.close(&viewer);
        // Restored after every case so the next case starts from the usual desktop.
        QApplication::setPalette(usualPalette);
    }
}
