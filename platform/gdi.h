#pragma once
// Drawing: pens, brushes, regions, device contexts and off-screen pictures,
// in the rectangle conventions of the exercise (right and bottom edges excluded).
#include <QColor>
#include <QImage>
#include <QRegion>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// An opaque colour, as Qt keeps it in a picture's pixels: made with qRgb.
using Colour = QRgb;

// How a block copy puts its pixels: in place of those below, or ORed into them.
enum class CopyMode { Replace, Or };

enum class PenStyle { Solid, Dot, InsideFrame, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = qRgb(0, 0, 0);
};

enum class BrushStyle { Solid, DiagCross, Null };
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = qRgb(255, 255, 255);
};

constexpr Brush solidBrush(Colour c) { return {BrushStyle::Solid, c}; }
// Crossed diagonal lines of the colour over the background.
constexpr Brush hatchBrush(Colour c) { return {BrushStyle::DiagCross, c}; }

// The brushes and pens every picture may use.
inline const Brush whiteBrush{BrushStyle::Solid, qRgb(255, 255, 255)};
inline const Brush lightGreyBrush{BrushStyle::Solid, qRgb(192, 192, 192)};
inline const Brush darkGreyBrush{BrushStyle::Solid, qRgb(128, 128, 128)};
inline const Brush blackBrush{BrushStyle::Solid, qRgb(0, 0, 0)};
inline const Brush noBrush{BrushStyle::Null, 0};
inline const Pen blackPen{PenStyle::Solid, 1, qRgb(0, 0, 0)};
inline const Pen whitePen{PenStyle::Solid, 1, qRgb(255, 255, 255)};
inline const Pen noPen{PenStyle::Null, 1, 0};

// The window background (the window colour).
inline constexpr Colour windowColour = qRgb(255, 255, 255);

// An area of pixels; elliptic regions follow the bounding box (l, t, r, b).
class Region {
public:
    Region() = default;
    static Region rect(int left, int top, int right, int bottom);
    static Region ellipse(int left, int top, int right, int bottom);
    Region united(const Region& other) const;
    bool contains(int x, int y) const { return region_.contains(QPoint(x, y)); }
    const QRegion& qt() const { return region_; }

private:
    explicit Region(QRegion r) : region_(std::move(r)) {}
    QRegion region_;
};

// Fonts the exercise uses: the proportional system font and the fixed-pitch
// font of the panels, whose cells are 8 pixels wide.
enum class Font { System, Fixed };
inline constexpr int fixedCellWidth = 8;
inline constexpr int fixedCellHeight = 13;

struct TextExtent {
    int width;
    int height;
};

// A device context: drawing state over one picture. Copies share the picture.
// `changed` hears of the area of the picture that each drawing touched.
class Dc {
public:
    Dc() = default;
    Dc(QImage* target, std::function<void(const QRect&)> changed) : target_(target), changed_(std::move(changed)) {}

    bool valid() const { return target_ != nullptr; }

    // Selections return what was selected before.
    Pen selectPen(const Pen& pen);
    Brush selectBrush(const Brush& brush);
    Font selectFont(Font font);
    Qt::BGMode setBackgroundMode(Qt::BGMode mode);
    Colour setTextColour(Colour c);
    Colour setBackgroundColour(Colour c);
    void setOrigin(int dx, int dy) { originX_ = dx; originY_ = dy; }

    void fillRect(int left, int top, int right, int bottom, const Brush& brush);
    // The region shifted by (dx, dy); a solid brush sets the pixels directly.
    void fillRgn(const Region& region, const Brush& brush, int dx = 0, int dy = 0);
    void rectangle(int left, int top, int right, int bottom);  // current pen and brush
    void ellipse(int left, int top, int right, int bottom);    // current pen and brush
    // Counter-clockwise from the start ray to the end ray, on the ellipse of the box.
    void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void moveTo(int x, int y) { curX_ = x; curY_ = y; }
    void lineTo(int x, int y);  // the end point is not drawn
    void setPixel(int x, int y, Colour c);
    void textOut(int x, int y, const QString& text);
    TextExtent getTextExtent(const QString& text) const;
    // A plain copy between two pictures is made row by row, without a painter.
    void bitBlt(int x, int y, int width, int height, const Dc& source, int sx, int sy,
                CopyMode op = CopyMode::Replace);
    void drawImage(int x, int y, const QImage& image, int width, int height);

    Colour getPixel(int x, int y) const;
    QImage* image() const { return target_; }

private:
    // The area is in the picture's pixels; by default the whole picture.
    void touched(const QRect& area) const
    {
        if (changed_) changed_(area);
    }
    void touched() const
    {
        if (changed_) changed_(target_->rect());
    }
    bool copyRows(int x, int y, int width, int height, const Dc& source, int sx, int sy);
    QImage* target_ = nullptr;
    std::function<void(const QRect&)> changed_;
    Pen pen_ = blackPen;
    Brush brush_ = whiteBrush;
    Font font_ = Font::System;
    Qt::BGMode bkMode_ = Qt::OpaqueMode;
    Colour textColour_ = qRgb(0, 0, 0);
    Colour bkColour_ = qRgb(255, 255, 255);
    int originX_ = 0, originY_ = 0;
    int curX_ = 0, curY_ = 0;
};

// An off-screen picture with its own device context (a memory DC with a
// compatible bitmap selected).
class Picture {
public:
    Picture(int width, int height);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Dc& dc() { return dc_; }
    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    QImage image_;
    Dc dc_;
};

} // namespace platform
