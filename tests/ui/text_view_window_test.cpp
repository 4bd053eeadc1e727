#include "app/text_view_window.h"
#include "ui/ui_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

using app::TextViewWindow;
using app::ViewerList;

namespace {

class Owner : public platform::Window {
public:
    Owner() : Window(nullptr, "owner") { setPlacement(0, 0, 200, 100); }
};

} // namespace

class TextViewTest : public UiTest {
protected:
    TextViewWindow& open(const std::string& bytes)
    {
        writeFile("help.hlp", bytes);
        TextViewWindow* viewer = viewers.open(owner, "Help", "help.hlp");
        EXPECT_NE(viewer, nullptr);
        viewer->snapshot();  // the first paint measures the text
        return *viewer;
    }
    Owner owner;
    ViewerList viewers;
};

TEST_F(TextViewTest, MeasuresAtFirstPaintAndShowsScrollBarsOnlyWhenNeeded)
{
    owner.create();
    TextViewWindow& small = open("one line\r\ntwo\r\n");
    EXPECT_EQ(small.lineHeight() * 2, small.textHeight());
    EXPECT_GT(small.textWidth(), 20);
    EXPECT_FALSE(small.scrollBarVisible(true));
    EXPECT_FALSE(small.scrollBarVisible(false));

    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "A line of a long help text, wider than most lines in the file\r\n";
    TextViewWindow& big = open(tall + std::string(300, 'w') + "\r\n");
    EXPECT_TRUE(big.scrollBarVisible(true));
    EXPECT_TRUE(big.scrollBarVisible(false));
}

TEST_F(TextViewTest, EmptyFileShowsNothingAndAMissingOneIsReleasedAtOnce)
{
    owner.create();
    TextViewWindow& empty = open("");
    EXPECT_TRUE(empty.visible());
    EXPECT_EQ(empty.textHeight(), 0);
    EXPECT_FALSE(empty.scrollBarVisible(true));

    // However often Help is asked for a missing file, no hidden viewer is left behind.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(viewers.open(owner, "Help", "absent.hlp"), nullptr);
    EXPECT_EQ(viewers.viewers().size(), 1u);
    EXPECT_EQ(TextViewWindow::openViewerCount(), 1);
    platform::flushDeferredDeletes();
    int helpWindows = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) helpWindows += w->windowTitle() == "Help";
    EXPECT_EQ(helpWindows, 1);
    TextViewWindow& second = open("x\r\n");
    EXPECT_EQ(second.widget()->pos(), QPoint(25, 65));
}

TEST_F(TextViewTest, ClosingViewersFreesTheirPlaces)
{
    owner.create();
    TextViewWindow& first = open("a\r\n");
    TextViewWindow& second = open("b\r\n");
    EXPECT_EQ(second.widget()->pos(), QPoint(25, 65));
    second.onClose();
    first.onClose();
    EXPECT_TRUE(viewers.viewers().empty());
    EXPECT_EQ(open("c\r\n").widget()->pos(), QPoint(5, 45));
}

TEST_F(TextViewTest, KeysAndTheWheelScrollTheText)
{
    owner.create();
    std::string tall;
    for (int i = 0; i < 80; ++i) tall += "A line of a long help text, wider than most lines in the file, to be scrolled\r\n";
    TextViewWindow& viewer = open(tall);
    QWidget* client = viewer.clientWidget();
    EXPECT_NE(client->focusPolicy() & Qt::TabFocus, 0);
    const int unit = viewer.lineHeight() / 2;
    const auto press = [client](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    };
    const auto wheel = [client](QPoint delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &event);
    };
    press(Qt::Key_Down);
    EXPECT_EQ(viewer.scrollY(), unit);
    press(Qt::Key_PageDown);
    const int page = viewer.scrollY() - unit;
    EXPECT_GT(page, 10 * unit);
    press(Qt::Key_Up);
    EXPECT_EQ(viewer.scrollY(), page);
    press(Qt::Key_End);
    const int end = viewer.scrollY();
    EXPECT_GT(end, page);
    press(Qt::Key_PageDown);
    EXPECT_EQ(viewer.scrollY(), end);
    press(Qt::Key_Home);
    EXPECT_EQ(viewer.scrollY(), 0);
    press(Qt::Key_Right);
    EXPECT_GT(viewer.scrollX(), 0);
    press(Qt::Key_Left);
    EXPECT_EQ(viewer.scrollX(), 0);

    // A notch of the wheel down is three steps; half a notch waits for the other half.
    wheel(QPoint(0, -120));
    EXPECT_EQ(viewer.scrollY(), 3 * unit);
    wheel(QPoint(0, 60));
    EXPECT_EQ(viewer.scrollY(), 2 * unit);
    wheel(QPoint(0, 60));
    EXPECT_EQ(viewer.scrollY(), 0);
    // What is shown follows the scroller.
    const QImage top = viewer.snapshot();
    press(Qt::Key_PageDown);
    EXPECT_NE(viewer.snapshot(), top);
}
