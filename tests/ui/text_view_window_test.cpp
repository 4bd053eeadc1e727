#include "app/text_view_window.h"
#include "ui/ui_fixture.h"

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
        TextViewWindow& viewer = viewers.open(owner, "Help", "help.hlp");
        viewer.snapshot();  // the first paint measures the text
        return viewer;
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

TEST_F(TextViewTest, EmptyFileShowsNothingAndAMissingOneIsNotShown)
{
    owner.create();
    TextViewWindow& empty = open("");
    EXPECT_TRUE(empty.visible());
    EXPECT_EQ(empty.textHeight(), 0);
    EXPECT_FALSE(empty.scrollBarVisible(true));

    TextViewWindow& missing = viewers.open(owner, "Help", "absent.hlp");
    EXPECT_FALSE(missing.fileOpen());
    EXPECT_FALSE(missing.visible());
    // A hidden viewer still counts for the cascade.
    TextViewWindow& third = open("x\r\n");
    EXPECT_EQ(third.widget()->pos(), QPoint(45, 85));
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
