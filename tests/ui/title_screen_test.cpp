/*
 * Tests how MainWindow paints its title screen. snapshot renders the window; titleState chooses
 * the logo or the laboratory picture, and displayDepth chooses between the 16- and 256-colour file
 * named in options. A missing or compressed picture is reported in a BMP File Error box. Pictures
 * made by bitmapFile are drawn unscaled at the top left, with topColour at the top and
 * bottomColour below. The background is white before the login and light grey after it.
 */
#include "app/main_window.h"
#include "config/options_record.h"
#include "ui/bitmap_file.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;
using app::MainWindow;
using app::TitleScreenState;

namespace {

// Colours are compared as opaque RGB, and pixel drops the alpha of a grabbed image so they compare
// equal.
constexpr Colour lightGrey = qRgb(192, 192, 192);
constexpr Colour white = qRgb(255, 255, 255);

Colour pixel(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRgb(qRed(p), qGreen(p), qBlue(p));
}

class TitleScreenTest : public UiTest {
protected:
    // A main window whose title pictures have names of their own.
    std::unique_ptr<MainWindow> makeMain(int depth)
    {
        auto main = std::make_unique<MainWindow>();
        config::setField(main->options.logo256File, "Logo256.bmp");
        config::setField(main->options.logo16File, "Logo16.bmp");
        config::setField(main->options.title256File, "Lab256.bmp");
        config::setField(main->options.title16File, "Lab16.bmp");
        main->displayDepth = depth;
        main->create();
        return main;
    }
    // Logs in as an ordinary student.
    static void logIn(MainWindow& main)
    {
        // Fills in the first student's name and presses OK. The Yes queued next answers the box
        // that follows, and choose fails the test if the Log In item cannot be chosen.
        onDialog([](QDialog& d) {
            testing_support::type(d, "studentName1", "Ann");
            testing_support::press(d, "ok");
        });
        answer(QMessageBox::Yes);
        ASSERT_TRUE(choose(main, menus::logIn));
    }
};

} // namespace

TEST_F(TitleScreenTest, PictureFollowsTheStateAndTheDisplaysColours)
{
    struct Case {
        TitleScreenState state;
        int depth;
        const char* file;  // the one asked for
        bool use256;
    };
    // Depth 4 takes the 16-colour file, and depths 8, 24 and 32 take the 256-colour one, as
    // use256Colours records.
    const Case cases[] = {
        {TitleScreenState::Logo, 4, "Logo16.bmp", false},      {TitleScreenState::Logo, 8, "Logo256.bmp", true},
        {TitleScreenState::Logo, 24, "Logo256.bmp", true},     {TitleScreenState::LabPicture, 4, "Lab16.bmp", false},
        {TitleScreenState::LabPicture, 8, "Lab256.bmp", true}, {TitleScreenState::LabPicture, 32, "Lab256.bmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at depth " + std::to_string(c.depth));
        ui().clear();
        auto main = makeMain(c.depth);
        main->titleState = c.state;
        // No picture files exist, so the paint asks for the chosen file and reports IOResult 2.
        main->snapshot();
        EXPECT_EQ(lastBox().text, std::string("Cannot Access File \n") + c.file + "\nIOResult = 2");
        EXPECT_EQ(main->use256Colours, c.use256);
    }
}

TEST_F(TitleScreenTest, MissingPictureIsReportedWithItsPath)
{
    MainWindow main;
    // directoryPath ends in a backslash and the default logo name is appended to it. The folder
    // does not exist, so the box gives IOResult 3.
    config::setField(main.options.directoryPath, "pics\\");
    main.create();
    main.snapshot();
    EXPECT_EQ(lastBox().caption, "BMP File Error");
    EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    EXPECT_EQ(lastBox().owner, &main);
    EXPECT_EQ(lastBox().text, "Cannot Access File \npics\\TAVILogo.bmp\nIOResult = 3");  // no such directory
    EXPECT_EQ(pixel(main.snapshot(), 300, 200), white);  // the window background stays
}

TEST_F(TitleScreenTest, ACompressedPictureIsRefused)
{
    for (const unsigned compression : {1u, 2u, 3u}) {
        SCOPED_TRACE(compression == 1 ? "RLE8" : compression == 2 ? "RLE4" : "bit-fields");
        ui().clear();
        std::string file = bitmapFile(20, 10, compression == 2 ? 4 : 8);
        // Byte 30 is the compression field of a standard BMP header, 14 bytes of file header plus
        // 16 into the info header. The RLE4 row uses a 4-bit file so the header stays consistent.
        file[30] = char(compression);
        writeFile("Logo256.bmp", file);
        auto main = makeMain(8);
        const QImage shown = main->snapshot();
        EXPECT_EQ(lastBox().caption, "BMP File Error");
        // IOResult 0 shows that the file was read; the picture is refused for its format, not for
        // an access failure.
        EXPECT_EQ(lastBox().text, "Cannot Access File \nLogo256.bmp\nIOResult = 0");
        EXPECT_EQ(pixel(shown, 5, 5), white);  // nothing drawn
    }
}

TEST_F(TitleScreenTest, PicturesAreDrawnUnscaledAtTheTopLeft)
{
    struct Case {
        int bitCount;
        int depth;
    };
    for (const Case c : {Case{8, 24}, Case{4, 4}}) {
        SCOPED_TRACE(c.bitCount == 8 ? "256 colours on a 24-bit display" : "16 colours on a 4-bit display");
        ui().clear();
        writeFile("Logo256.bmp", bitmapFile(50, 30, 8));
        writeFile("Logo16.bmp", bitmapFile(50, 30, 4));
        writeFile("Lab256.bmp", bitmapFile(40, 20, 8));
        writeFile("Lab16.bmp", bitmapFile(40, 20, 4));
        auto main = makeMain(c.depth);

        QImage shown = main->snapshot();
        EXPECT_EQ(pixel(shown, 0, 0), topColour);
        EXPECT_EQ(pixel(shown, 49, 1), bottomColour);
        EXPECT_EQ(pixel(shown, 49, 29), bottomColour);
        // The 50 by 30 logo covers columns 0 to 49 and rows 0 to 29, so column 50 and row 30 are
        // outside it.
        EXPECT_EQ(pixel(shown, 50, 0), white);  // before the login the rest is the window background
        EXPECT_EQ(pixel(shown, 0, 30), white);

        // The login paints the laboratory picture at once, on light grey.
        logIn(*main);
        shown = main->snapshot();
        EXPECT_EQ(pixel(shown, 0, 0), topColour);
        EXPECT_EQ(pixel(shown, 39, 19), bottomColour);
        EXPECT_EQ(pixel(shown, 40, 0), lightGrey);
        EXPECT_EQ(pixel(shown, 0, 20), lightGrey);
        // A point far from the 40 by 20 picture shows that the whole window is light grey.
        EXPECT_EQ(pixel(shown, 632, 435), lightGrey);
        // All four files exist, so no case may raise a picture error.
        for (const testing_support::ShownBox& box : ui().boxes) EXPECT_NE(box.caption, "BMP File Error");
    }
}

TEST_F(TitleScreenTest, PathOfNinetyTwoCharactersIsUsedWhole)
{
    // 79 characters, the backslash and TAVILogo.bmp (12 characters) make 92, and the whole path
    // must reach the file unshortened.
    const std::string folder(79, 'p');
    std::filesystem::create_directory(folder);
    writeFile(folder + "/TAVILogo.bmp", bitmapFile(8, 8, 8));
    MainWindow main;
    config::setField(main.options.directoryPath, folder + "\\");
    main.displayDepth = 24;
    main.create();
    EXPECT_EQ(pixel(main.snapshot(), 0, 0), topColour);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(TitleScreenTest, NothingIsDrawnOnceASimulationWasOpened)
{
    writeFile("Lab256.bmp", bitmapFile(40, 20, 8));
    // Lab256.bmp exists and makeMain asks for a depth of 24, so without the simulation the login
    // would paint the picture.
    auto main = makeMain(24);
    logIn(*main);
    ui().clear();
    main->openSimulation("flow");
    main->closeAllSimulations();
    // Forces a repaint after the simulations close. The state is Blank by then, so light grey is
    // all that is drawn.
    main->invalidate();
    const QImage shown = main->snapshot();
    EXPECT_EQ(main->titleState, TitleScreenState::Blank);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 19}, std::pair{632, 435}}) {
        SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(pixel(shown, x, y), lightGrey);
    }
    EXPECT_TRUE(ui().boxes.empty());  // no picture is asked for, missing or not
}
