#pragma once
#include "ui/qt_printers.h"
// Reading what a window or pane shows: colours of pixels, and panel texts,
// which are drawn the way panels draw them into a scratch picture and
// compared cell by cell.
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <string>

// What a pane shows of its picture: its one-pixel border takes the last two
// rows and columns from the client area, which shows the picture from (0, 0).
inline QImage paneView(const QImage& picture) { return picture.copy(0, 0, picture.width() - 2, picture.height() - 2); }

inline bool isColour(const QImage& image, int x, int y, platform::Colour colour)
{
    return image.pixel(x, y) == colour;
}

// Pixels of one colour within `area` (all of the image by default).
inline int countColour(const QImage& image, platform::Colour colour, QRect area = {})
{
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += isColour(image, x, y, colour);
    return n;
}

// The smallest rectangle holding every pixel of one colour; empty when there is none.
inline QRect colourBounds(const QImage& image, platform::Colour colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isColour(image, x, y, colour)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Whether `shot` shows `text` at (x, y) in the fixed-pitch font: opaque (white
// behind it) or transparent over the light grey panel.
inline ::testing::AssertionResult showsText(const QImage& shot, int x, int y, const QString& text,
                                            Qt::BGMode mode = Qt::OpaqueMode)
{
    using namespace platform;
    const int width = static_cast<int>(text.size()) * fixedCellWidth;
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(lightGreyBrush.colour);
    Dc dc(&expected, nullptr);
    dc.selectFont(Font::Fixed);
    dc.setBackgroundMode(mode);
    dc.textOut(x, y, text);
    const QRect cells(x, y, width, fixedCellHeight);
    if (!shot.rect().contains(cells)) return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" would not fit";
    if (shot.copy(cells) == expected.copy(cells)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not drawn at (" << x << ", " << y << ")";
}
