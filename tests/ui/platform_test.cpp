/*
 * Tests the platform layer that the simulations draw and talk through: fills, block copies,
 * elliptic regions, lines and fixed-pitch text in a Picture, plus line-break and file-text
 * decoding, timers, window creation and scripted message boxes. Each drawing test makes a small
 * Picture, draws through its dc(), and reads pixels back, either one at a time with getPixel or
 * through helpers that turn them into counts, inked rows or rows of '#' and '.'. Several checks
 * draw the same thing with QPainter on a copy of a QImage and require identical pixels. The window
 * tests run under UiTest, whose ui() records boxes, beeps and queued answers.
 */
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/user_signals.h"
#include "platform/text_decoding.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "ui/ui_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr Colour red = qRgb(255, 0, 0);
// A new Picture reads back as this white wherever nothing was drawn, which the checks below rely
// on.
constexpr Colour white = qRgb(255, 255, 255);

// Reads every pixel through the picture's device context, row by row, so the count runs from 0 to
// width times height.
int countColour(const Picture& p, Colour c)
{
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += const_cast<Picture&>(p).dc().getPixel(x, y) == c;
    return n;
}

// A bare Window that records each client widget it is asked to build controls in, so a test can
// see whether createControls ran, how often, and with which widget.
class Counter : public Window {
public:
    Counter() : Window(nullptr, "counter") { setPlacement(10, 20, 100, 50); }
    void createControls(QWidget& client) override { controlsIn.push_back(&client); }
    std::vector<QWidget*> controlsIn;
};

} // namespace

TEST(Drawing, RectanglesAndRegionsExcludeRightAndBottom)
{
    Picture p(20, 20);
    // Corners (2, 3) and (6, 5) with right and bottom left out: columns 2 to 5 and rows 3 to 4
    // turn red, 4 × 2 = 8 pixels, and (5, 4) is the last one inside.
    p.dc().fillRect(2, 3, 6, 5, solidBrush(red));
    EXPECT_EQ(countColour(p, red), 4 * 2);
    EXPECT_EQ(p.dc().getPixel(5, 4), red);
    EXPECT_EQ(p.dc().getPixel(6, 4), white);
    EXPECT_EQ(p.dc().getPixel(5, 5), white);

    Picture q(20, 20);
    // The ellipse's box also stops before 10, so column 10 on the middle row stays white while the
    // centre (5, 5) is filled.
    q.dc().fillRgn(Region::ellipse(0, 0, 10, 10), solidBrush(red));
    EXPECT_EQ(q.dc().getPixel(5, 5), red);
    EXPECT_EQ(q.dc().getPixel(0, 0), white);  // corners of the box stay outside the ellipse
    EXPECT_EQ(q.dc().getPixel(10, 5), white);
}

TEST(Drawing, BlockCopiesPlainAndCombined)
{
    Picture source(4, 4), target(4, 4);
    source.dc().fillRect(0, 0, 4, 4, blackBrush);
    source.dc().setPixel(1, 1, qRgb(255, 0, 255));
    target.dc().fillRect(0, 0, 4, 4, solidBrush(qRgb(0, 255, 0)));
    target.dc().bitBlt(0, 0, 4, 4, source.dc(), 0, 0, CopyMode::Or);
    // OR with black leaves what was below; the magenta pixel combines with the green.
    EXPECT_EQ(target.dc().getPixel(0, 0), qRgb(0, 255, 0));
    // Per channel, 255,0,255 OR 0,255,0 gives 255,255,255, which is why the magenta pixel ends
    // white.
    EXPECT_EQ(target.dc().getPixel(1, 1), white);
    // Replace copies only the 2 × 2 top-left block, so (0, 0) takes the source's black while (2,
    // 2), outside the block, keeps the green from before.
    target.dc().bitBlt(0, 0, 2, 2, source.dc(), 0, 0, CopyMode::Replace);
    EXPECT_EQ(target.dc().getPixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(target.dc().getPixel(2, 2), qRgb(0, 255, 0));
}

// Solid fills and plain copies write pixels directly: the same pixels a
// painter gives, also where they run off the picture, and each tells the
// screen only the area it touched.
TEST(Drawing, DirectFillsAndCopiesMatchThePainter)
{
    // Every pixel gets a colour from its own x and y, so a fill or copy that lands one pixel off
    // changes the comparison; x * 6 reaches 234 and y * 8 reaches 232, both within 0 to 255.
    QImage source(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) source.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    // The dot is a 4 × 4 ellipse and the disc nearly fills the 40 × 30 picture, so the offsets
    // below push each partly off every edge.
    const Region dot = Region::ellipse(1, 1, 5, 5), disc = Region::ellipse(4, 2, 36, 28);
    struct Case { const char* name; const Region* region; int dx, dy; };
    const Case fills[] = {
        {"dot inside", &dot, 10, 10},
        {"dot off the top left", &dot, -3, -2},
        {"dot off the bottom right", &dot, 37, 27},
        {"disc in place", &disc, 0, 0},
        {"disc off the top right", &disc, 20, -10},
    };
    for (const Case& c : fills) {
        SCOPED_TRACE(c.name);
        QImage painted = source, direct = source;
        {
            QPainter p(&painted);
            p.translate(c.dx, c.dy);
            // Clipping the translated painter to the region makes the bounding-box fill red
            // exactly the region's pixels, the reference the Dc must match.
            p.setClipRegion(c.region->qt());
            p.fillRect(c.region->qt().boundingRect(), QColor(255, 0, 0));
        }
        std::vector<QRect> areas;
        // The callback collects each area the Dc reports as changed; one area is expected, the
        // region's box moved and cut to the picture: the dot's box x 1–4, y 1–4 moved by (−3, −2)
        // becomes x −2–1, y −1–2, reported as x 0–1, y 0–2.
        Dc dc(&direct, [&](const QRect& area) { areas.push_back(area); });
        dc.fillRgn(*c.region, solidBrush(red), c.dx, c.dy);
        EXPECT_EQ(direct, painted) << c.dx << ", " << c.dy;
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0], c.region->qt().boundingRect().translated(c.dx, c.dy).intersected(source.rect()));
    }
    struct Copy { const char* name; int x, y, w, h, sx, sy; };
    const Copy copies[] = {
        {"block inside", 3, 4, 5, 5, 20, 10},
        {"block off the top left", -2, -3, 5, 5, 0, 0},
        {"block off the bottom right", 36, 27, 5, 5, 1, 1},
        {"whole picture", 0, 0, 40, 30, 0, 0},
    };
    Picture from(40, 30);
    // A blue picture with a yellow disc, so copied blocks carry content that differs from the
    // gradient below them.
    from.dc().fillRect(0, 0, 40, 30, solidBrush(qRgb(0, 0, 255)));
    from.dc().fillRgn(disc, solidBrush(qRgb(255, 255, 0)));
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.name);
        QImage painted = source, direct = source;
        {
            QPainter p(&painted);
            // Source composition makes the painter overwrite pixels instead of blending them, as a
            // plain bitBlt does.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(c.x, c.y, from.image().copy(c.sx, c.sy, c.w, c.h));
        }
        std::vector<QRect> areas;
        Dc dc(&direct, [&](const QRect& area) { areas.push_back(area); });
        dc.bitBlt(c.x, c.y, c.w, c.h, from.dc(), c.sx, c.sy);
        EXPECT_EQ(direct, painted) << c.x << ", " << c.y;
        ASSERT_EQ(areas.size(), 1u);
        // The block at (36, 27) of 5 × 5 touches only x 36–39 and y 27–29, reported as a 4 × 3
        // area.
        EXPECT_EQ(areas[0], QRect(c.x, c.y, c.w, c.h).intersected(source.rect()));
    }
}

TEST(Drawing, FixedFontTextCoversEightPixelCellsWhenOpaque)
{
    Picture p(100, 20);
    p.dc().fillRect(0, 0, 100, 20, lightGreyBrush);
    p.dc().selectFont(Font::Fixed);
    // Five characters at 8 pixels a cell give 40.
    EXPECT_EQ(p.dc().getTextExtent("12345").width, 40);
    // Opaque mode paints each cell white behind its character: two spaces from x = 10 cover 16
    // pixels, x 10 to 25, and x 26 keeps the grey.
    p.dc().textOut(10, 2, "  ");
    EXPECT_EQ(p.dc().getPixel(10, 2), white);
    EXPECT_EQ(p.dc().getPixel(25, 2), white);
    EXPECT_EQ(p.dc().getPixel(26, 2), lightGreyBrush.colour);
    p.dc().setBackgroundMode(Qt::TransparentMode);
    // Transparent spaces draw no ink and no background, so the grey under them stays.
    p.dc().textOut(40, 2, "  ");
    EXPECT_EQ(p.dc().getPixel(41, 3), lightGreyBrush.colour);
}

// One character drawn in the fixed-pitch font, black on white, with its cell
// at (4, 6) in a picture with room around it.
QImage fixedCharacter(QChar c)
{
    Picture p(16, 25);
    p.dc().fillRect(0, 0, 16, 25, whiteBrush);
    p.dc().selectFont(Font::Fixed);
    p.dc().setBackgroundMode(Qt::TransparentMode);
    p.dc().textOut(4, 6, QString(c));
    return p.image();
}

// The cell fixedCharacter draws into; the ink checks and the QPainter reference both align to it.
const QRect fixedCell(4, 6, fixedCellWidth, fixedCellHeight);

// Pixels that are not white within `area`.
int inkIn(const QImage& image, const QRect& area)
{
    // QRect's right() and bottom() are the last pixels inside, so the loops include them.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The rows of the cell with ink in them.
std::vector<int> inkedRows(const QImage& image)
{
    // The break records each row at most once, and rows are visited top down, so front() is the
    // highest row with ink.
    std::vector<int> found;
    for (int y = fixedCell.top(); y <= fixedCell.bottom(); ++y)
        for (int x = fixedCell.left(); x <= fixedCell.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                found.push_back(y);
                break;
            }
    return found;
}

TEST(Drawing, FixedFontDrawsEveryCharacterWholeInItsCell)
{
    // Covers printable ASCII from '!' and Latin-1 from U+00A1, skipping U+007F up to U+00A0.
    for (char16_t code = 0x21; code <= 0xFF; ++code) {
        if (code >= 0x7F && code < 0xA1) continue;
        const QImage image = fixedCharacter(QChar(code));
        const int inside = inkIn(image, fixedCell);
        EXPECT_GT(inside, 0) << "U+" << std::hex << int(code) << " left no ink in its cell";
        // Equal counts over the whole picture and over the cell mean no ink fell outside the cell.
        EXPECT_EQ(inkIn(image, image.rect()), inside) << "U+" << std::hex << int(code) << " ran out of its cell";
    }
    // Each accented capital shows ink above the top of its plain capital: the accent.
    const std::pair<char16_t, char> accented[] = {{u'\u00C9', 'E'}, {u'\u00DC', 'U'}, {u'\u00C1', 'A'},
                                                  {u'\u00CD', 'I'}, {u'\u00D1', 'N'}, {u'\u00D3', 'O'},
                                                  {u'\u00C0', 'A'}, {u'\u00CA', 'E'}, {u'\u00D6', 'O'}};
    for (const auto& [capital, plain] : accented) {
        const std::vector<int> plainRows = inkedRows(fixedCharacter(QLatin1Char(plain)));
        const std::vector<int> rows = inkedRows(fixedCharacter(QChar(capital)));
        ASSERT_FALSE(plainRows.empty());
        ASSERT_FALSE(rows.empty());
        // A smaller first inked row means the accented capital reaches higher than its plain
        // letter, the accent's pixels.
        EXPECT_LT(rows.front(), plainRows.front()) << QString(QChar(capital)).toStdString() << " lost its accent";
    }
}

TEST(Drawing, FixedFontDrawsEnglishTextAsItAlwaysHas)
{
    // The panels' English texts keep their pixels: each character is its glyph
    // in the 12-pixel DejaVu Sans Mono, centred on the bottom of its cell. (The
    // grave accent '`', too tall for the cell like the accented capitals, is
    // drawn smaller now, as they are.)
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    // Runs from the space to '~', leaving out only the backtick.
    for (char16_t code = 0x20; code < 0x7F; ++code) {
        if (code == u'`') continue;
        QImage expected(16, 25, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            // With antialiasing off each glyph pixel is plain black or white, so the whole picture
            // can be compared exactly.
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.drawText(fixedCell, Qt::AlignHCenter | Qt::AlignBottom, QString(QChar(code)));
        }
        EXPECT_EQ(fixedCharacter(QChar(code)), expected) << "'" << char(code) << "'";
    }
}

// Rows of a picture as text: '#' for `ink`, '.' for anything else.
std::vector<std::string> rows(Picture& p, Colour ink)
{
    // One string per pixel row, so shapes compare as whole vectors and read as shape[y][x].
    std::vector<std::string> out;
    for (int y = 0; y < p.height(); ++y) {
        std::string row;
        for (int x = 0; x < p.width(); ++x) row += p.dc().getPixel(x, y) == ink ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

// Whether a shape is the same after a left-right flip and after an upside-down flip.
bool symmetric(const std::vector<std::string>& shape, int left, int top, int right, int bottom)
{
    // Each pixel in the box must equal its mirror across both centre lines; right and bottom are
    // exclusive, so in a box from 1 to 5, x = 1 pairs with x = 4.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (shape[std::size_t(y)][std::size_t(x)] != shape[std::size_t(y)][std::size_t(left + right - 1 - x)]
                || shape[std::size_t(y)][std::size_t(x)] != shape[std::size_t(top + bottom - 1 - y)][std::size_t(x)])
                return false;
    return true;
}

TEST(Drawing, EllipticRegionsFillTheirBoxSymmetrically)
{
    struct Case {
        const char* name;
        int left, top, right, bottom;
    };
    // The dot, the photon, and discs of 5 and 20 layers as the panes make them.
    const Case cases[] = {{"dot", 1, 1, 5, 5},     {"photon", 0, 0, 12, 12}, {"odd box", 2, 3, 9, 8},
                          {"5 layers", 3, 3, 58, 58}, {"20 layers", 2, 2, 83, 83}, {"wide", 1, 10, 60, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two spare columns and rows past the box leave an empty margin, which lets the checks
        // below see any pixel outside it.
        Picture p(c.right + 2, c.bottom + 2);
        p.dc().fillRgn(Region::ellipse(c.left, c.top, c.right, c.bottom), solidBrush(red));
        const std::vector<std::string> shape = rows(p, red);
        EXPECT_TRUE(symmetric(shape, c.left, c.top, c.right, c.bottom));
        // Every row and column of the box is reached, and nothing outside it.
        for (int y = 0; y < p.height(); ++y) {
            const bool inBox = y >= c.top && y < c.bottom;
            EXPECT_EQ(shape[std::size_t(y)].find('#') != std::string::npos, inBox) << "row " << y;
        }
        for (int x = 0; x < p.width(); ++x) {
            bool inked = false;
            for (const std::string& row : shape) inked = inked || row[std::size_t(x)] == '#';
            EXPECT_EQ(inked, x >= c.left && x < c.right) << "column " << x;
        }
        // Each row is one run of pixels, with no spur.
        for (const std::string& row : shape) {
            const auto first = row.find('#');
            if (first == std::string::npos) continue;
            // The first '.' after the run must follow the last '#'; the spare right columns ensure
            // such a '.' exists in every inked row.
            EXPECT_EQ(row.find('.', first), row.rfind('#') + 1);
        }
    }
}

TEST(Drawing, TheDotIsRoundedAndTheEllipseOutlineIsItsRim)
{
    Picture p(6, 6);
    p.dc().fillRgn(Region::ellipse(1, 1, 5, 5), solidBrush(red));
    // The 4 × 4 dot loses its four corners: rows of 2, 4, 4 and 2 pixels.
    EXPECT_EQ(rows(p, red), (std::vector<std::string>{"......", "..##..", ".####.", ".####.", "..##..", "......"}));

    // A filled ellipse with a one-pixel pen: the rim in the pen's colour, the inside in the brush's.
    Picture q(12, 12);
    // An InsideFrame pen keeps the one-pixel rim within the 12 × 12 box, so the rim reaches column
    // 0 and column 11 on row 5, and the brush fills the 10 pixels between.
    q.dc().selectPen(Pen{PenStyle::InsideFrame, 1, qRgb(0, 0, 255)});
    q.dc().selectBrush(solidBrush(red));
    q.dc().ellipse(0, 0, 12, 12);
    const std::vector<std::string> rim = rows(q, qRgb(0, 0, 255)), inside = rows(q, red);
    EXPECT_TRUE(symmetric(rim, 0, 0, 12, 12));
    EXPECT_EQ(rim[0], "....####....");
    EXPECT_EQ(rim[5], "#..........#");
    EXPECT_EQ(inside[5], ".##########.");
}

TEST(Drawing, OnePixelLinesKeepTheirStartAndLeaveOutTheirEndInEveryDirection)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {{"right", 1, 5, 6, 5}, {"left", 6, 5, 1, 5},     {"down", 5, 1, 5, 6},
                          {"up", 5, 6, 5, 1},    {"down right", 1, 1, 8, 4}, {"up left", 8, 8, 1, 5},
                          {"steep up", 2, 9, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p(10, 10);
        p.dc().moveTo(c.x0, c.y0);
        p.dc().lineTo(c.x1, c.y1);
        EXPECT_EQ(p.dc().getPixel(c.x0, c.y0), qRgb(0, 0, 0));
        EXPECT_EQ(p.dc().getPixel(c.x1, c.y1), white);
        // A line covers as many pixels as its longer span, start kept and end dropped: "steep up"
        // from (2, 9) to (4, 0) spans 9 rows, so 9 black pixels.
        EXPECT_EQ(countColour(p, qRgb(0, 0, 0)), std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
    }
}

TEST(MessageBoxes, LineBreakPairsInEitherOrderAreOneBreak)
{
    // Pairs are taken left to right: "\r\n\r\n" is two breaks, not a lone "\r", a "\n\r" and a
    // lone "\n", which would make three.
    EXPECT_EQ(plainLineBreaks("a\r\nb\n\rc\rd\ne"), "a\nb\nc\nd\ne");
    EXPECT_EQ(plainLineBreaks("a\r\n\r\nb"), "a\n\nb");
}

TEST(FileTexts, ValidUtf8IsReadAsUtf8AndAnythingElseAsLatin1)
{
    const struct {
        const char* name;
        std::string bytes;
        QString text;
    } cases[] = {
        {"ASCII", "Sun", "Sun"},
        {"UTF-8", "Gr\xC3\xB6\xC3\x9F" "e", QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e")},
        {"Latin-1", "Gr\xF6\xDF" "e", QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e")},
        {"UTF-8 cut in a character", "Gr\xC3", QString::fromUtf8("Gr\xC3\x83")},
    };
    // The cut case is not valid UTF-8, so the whole text is read as Latin-1 and the lone byte
    // becomes one character, written in the expected text as its UTF-8 form.
    for (const auto& c : cases) EXPECT_EQ(fileText(c.bytes), c.text) << c.name;
}

using WindowLayerTest = UiTest;

TEST_F(WindowLayerTest, OnlyAWindowWithASystemMenuAsksForOne)
{
    for (const bool sysMenu : {false, true}) {
        SCOPED_TRACE(sysMenu ? "with" : "without");
        Counter window;
        // The minimize hint must show in both rounds, so only the system-menu hint follows
        // sysMenu.
        WindowStyle style;
        style.minimizeBox = true;
        style.sysMenu = sysMenu;
        window.setStyle(style);
        window.create();
        window.widget()->winId();  // the native window, whose flags the window manager reads
        const Qt::WindowFlags flags = window.widget()->windowHandle()->flags();
        EXPECT_EQ((flags & Qt::WindowSystemMenuHint) != 0, sysMenu);
        EXPECT_NE(flags & Qt::WindowMinimizeButtonHint, 0);
    }
}

// Qt's timers tick on the event loop while started; a pane's 1 ms asks for
// the exercise's pace.
TEST_F(WindowLayerTest, QtTimersTickOnTheEventLoopWhileStarted)
{
    Counter owner;
    int ticks = 0;
    QEventLoop loop;
    // The callback quits the loop on the second tick, which ends the wait once two ticks have
    // come.
    const std::unique_ptr<Timer> timer = qtTimers().makeTimer(owner, [&] {
        if (++ticks == 2) loop.quit();
    });
    EXPECT_FALSE(timer->isActive());
    timer->start(std::chrono::milliseconds(1));
    EXPECT_TRUE(timer->isActive());
    QElapsedTimer clock;
    clock.start();
    // Quits the loop after 5 s if the ticks never come, so the test fails instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 2);
    // Passes only if a 1 ms start ticks no faster than fastTimerInterval, with 10 ms of slack for
    // the clock.
    EXPECT_GE(clock.elapsed(), 2 * fastTimerInterval.count() - 10);
    timer->stop();
    EXPECT_FALSE(timer->isActive());
    // Handles any pending events after stop; the count staying at 2 shows no tick arrived after
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 2);
}

// The child controls are made once, in the client area, as the native window is made.
TEST_F(WindowLayerTest, ControlsAreMadeInTheClientAreaWithTheNativeWindow)
{
    Counter w;
    // Constructing the window builds no controls; only create() does, once, in the client widget.
    EXPECT_TRUE(w.controlsIn.empty());
    w.create();
    EXPECT_EQ(w.controlsIn, std::vector<QWidget*>{w.clientWidget()});
}

TEST_F(WindowLayerTest, ScriptedBoxesRecordWhatWasShown)
{
    // Queues No for the next box that asks a question.
    answer(QMessageBox::No);
    EXPECT_EQ(messageBox(nullptr, "Sure?", "Question", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(messageBox(nullptr, "Done", "Info", QMessageBox::NoIcon), QMessageBox::Ok);  // takes no queued answer
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}));
    // With the queue now empty, a box with Yes and No buttons throws std::logic_error.
    EXPECT_THROW(messageBox(nullptr, "Again?", "Question", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No),
                 std::logic_error);
    // Beeps are counted in ui().beeps rather than sounded.
    beep();
    EXPECT_EQ(ui().beeps, 1);
}
