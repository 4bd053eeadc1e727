#include "platform/gdi.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

QFont qtFont(Font font)
{
    if (font == Font::Fixed) {
        QFont f("DejaVu Sans Mono");
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(12);
        return f;
    }
    QFont f("DejaVu Sans");
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QPen qtPen(const Pen& pen)
{
    if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
    QPen p(QColor(pen.colour));
    p.setWidth(pen.width);
    if (pen.style == PenStyle::Dot) {
        p.setStyle(Qt::CustomDashLine);
        p.setDashPattern({1, 1});
    }
    return p;
}

QBrush qtBrush(const Brush& brush)
{
    switch (brush.style) {
    case BrushStyle::Solid: return QBrush(QColor(brush.colour));
    case BrushStyle::DiagCross: return QBrush(QColor(brush.colour), Qt::DiagCrossPattern);
    case BrushStyle::Null: return QBrush(Qt::NoBrush);
    }
    return QBrush();
}

// A painter with crisp pixels and the hatch background of opaque mode.
class Painter : public QPainter {
public:
    Painter(QImage* image, int dx, int dy, Qt::BGMode mode, Colour bk) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        translate(dx, dy);
        setBackground(QBrush(QColor(bk)));
        setBackgroundMode(mode);
    }
};

// The pixels of the ellipse inscribed in the box (left, top, right, bottom),
// right and bottom edges excluded: those whose centres lie inside it. The test
// is exact in integers, in units of half a pixel from the box's centre, so the
// shape is symmetric about both axes. Row-major, box-sized.
struct EllipseMask {
    int left, top, width, height;
    std::vector<char> inside;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && inside[std::size_t(y * width + x)];
    }
};

EllipseMask ellipseMask(int left, int top, int right, int bottom)
{
    EllipseMask m{left, top, std::max(right - left, 0), std::max(bottom - top, 0), {}};
    m.inside.assign(std::size_t(m.width) * std::size_t(m.height), 0);
    const long long w = m.width, h = m.height;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const long long dx = 2LL * x + 1 - w, dy = 2LL * y + 1 - h;
            m.inside[std::size_t(y * m.width + x)] = dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
        }
    return m;
}

// The rim of a mask `thickness` pixels deep: the pixels peeled off, layer by
// layer, where a pixel with a side-neighbour outside belongs to the layer.
std::vector<QPoint> rim(EllipseMask m, int thickness)
{
    std::vector<QPoint> out;
    for (int layer = 0; layer < thickness; ++layer) {
        std::vector<QPoint> edge;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                if (m.at(x, y) && (!m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1)))
                    edge.push_back(QPoint(x, y));
        for (const QPoint& p : edge) m.inside[std::size_t(p.y() * m.width + p.x())] = 0;
        out.insert(out.end(), edge.begin(), edge.end());
    }
    for (QPoint& p : out) p += QPoint(m.left, m.top);
    return out;
}

QRegion ellipseRegion(int left, int top, int right, int bottom)
{
    const EllipseMask m = ellipseMask(left, top, right, bottom);
    QRegion region;
    for (int y = 0; y < m.height; ++y) {
        int x = 0;
        while (x < m.width && !m.at(x, y)) ++x;
        if (x < m.width) region += QRect(left + x, top + y, m.width - 2 * x, 1);
    }
    return region;
}

// Every other pixel of a dotted outline, in order round the centre.
std::vector<QPoint> dotted(std::vector<QPoint> points, QPointF centre)
{
    std::stable_sort(points.begin(), points.end(), [centre](const QPoint& a, const QPoint& b) {
        return std::atan2(a.y() + 0.5 - centre.y(), a.x() + 0.5 - centre.x())
               < std::atan2(b.y() + 0.5 - centre.y(), b.x() + 0.5 - centre.x());
    });
    std::vector<QPoint> out;
    for (std::size_t i = 0; i < points.size(); i += 2) out.push_back(points[i]);
    return out;
}

// The pixels of a one-pixel line from its start up to, not including, its
// end, stepping along the longer axis and rounding the other halfway up.
std::vector<QPoint> linePixels(QPoint from, QPoint to)
{
    std::vector<QPoint> out;
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        // Exact in integers: x = from + dx * i / steps rounded half up.
        const auto along = [steps, i](int from0, int d) {
            const long long num = 2LL * d * i + steps;
            const long long twice = 2LL * steps;
            return from0 + static_cast<int>(num >= 0 ? num / twice : -((-num + twice - 1) / twice));
        };
        out.push_back(QPoint(along(from.x(), dx), along(from.y(), dy)));
    }
    return out;
}

// One character of the fixed-pitch font in its cell. A character taller
// than the room above the baseline, an accented capital such as É or Ü, is
// drawn in the largest smaller size that fits, on the same baseline, so that
// its accent stays in the cell instead of being cut off; every other
// character is drawn as it is.
void drawInCell(QPainter& p, const QRect& cell, QChar c)
{
    const QString text(c);
    const int room = cell.height() - QFontMetrics(p.font()).descent();
    QFont font = p.font();
    while (QFontMetrics(font).tightBoundingRect(text).top() < -room && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    if (font == p.font()) {
        p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, text);
        return;
    }
    p.save();
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);  // the cell's background is already drawn
    const int width = QFontMetrics(font).horizontalAdvance(text);
    p.drawText(cell.x() + (cell.width() - width) / 2, cell.y() + room, text);
    p.restore();
}

} // namespace

Region Region::rect(int left, int top, int right, int bottom)
{
    return Region(QRegion(left, top, right - left, bottom - top));
}

Region Region::ellipse(int left, int top, int right, int bottom)
{
    return Region(ellipseRegion(left, top, right, bottom));
}

Region Region::united(const Region& other) const { return Region(region_.united(other.region_)); }

Pen Dc::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Dc::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Font Dc::selectFont(Font font) { return std::exchange(font_, font); }
Qt::BGMode Dc::setBackgroundMode(Qt::BGMode mode) { return std::exchange(bkMode_, mode); }
Colour Dc::setTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour Dc::setBackgroundColour(Colour c) { return std::exchange(bkColour_, c); }

void Dc::fillRect(int left, int top, int right, int bottom, const Brush& brush)
{
    if (!target_ || right <= left || bottom <= top) return;
    Painter p(target_, originX_, originY_, Qt::OpaqueMode, bkColour_);
    p.fillRect(QRect(left, top, right - left, bottom - top), qtBrush(brush));
    touched(QRect(left + originX_, top + originY_, right - left, bottom - top).intersected(target_->rect()));
}

void Dc::fillRgn(const Region& region, const Brush& brush, int dx, int dy)
{
    if (!target_) return;
    const int left = originX_ + dx, top = originY_ + dy;
    if (brush.style == BrushStyle::Solid && target_->format() == QImage::Format_RGB32) {
        // What a painter clipped to the region would set, without the painter.
        const QRgb colour = brush.colour;
        const QRect bounds = target_->rect();
        for (const QRect& rect : region.qt()) {
            const QRect area = rect.translated(left, top).intersected(bounds);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(target_->scanLine(y));
                std::fill(line + area.left(), line + area.right() + 1, colour);
            }
        }
        touched(region.qt().boundingRect().translated(left, top).intersected(bounds));
        return;
    }
    Painter p(target_, left, top, Qt::OpaqueMode, bkColour_);
    p.setClipRegion(region.qt());
    p.fillRect(region.qt().boundingRect(), qtBrush(brush));
    touched();
}

void Dc::rectangle(int left, int top, int right, int bottom)
{
    if (!target_ || right <= left || bottom <= top) return;
    Painter p(target_, originX_, originY_, bkMode_, bkColour_);
    p.fillRect(QRect(left, top, right - left, bottom - top), qtBrush(brush_));
    if (pen_.style != PenStyle::Null) {
        p.setPen(qtPen(pen_));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    touched();
}

void Dc::ellipse(int left, int top, int right, int bottom)
{
    if (!target_ || right <= left || bottom <= top) return;
    if (brush_.style != BrushStyle::Null) {
        Painter p(target_, originX_, originY_, bkMode_, bkColour_);
        const QRegion inside = ellipseRegion(left, top, right, bottom);
        p.setClipRegion(inside);
        p.fillRect(inside.boundingRect(), qtBrush(brush_));
    }
    if (pen_.style != PenStyle::Null) {
        // Every pen keeps within the box here, as an inside-frame pen does.
        std::vector<QPoint> outline = rim(ellipseMask(left, top, right, bottom), std::max(pen_.width, 1));
        if (pen_.style == PenStyle::Dot) outline = dotted(std::move(outline), QPointF((left + right) / 2.0, (top + bottom) / 2.0));
        const QRgb colour = pen_.colour;
        for (const QPoint& p : outline) {
            const QPoint at = p + QPoint(originX_, originY_);
            if (target_->rect().contains(at)) target_->setPixel(at, colour);
        }
    }
    touched();
}

void Dc::arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!target_ || pen_.style == PenStyle::Null) return;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // Screen y grows downwards: counter-clockwise on the screen is a growing Qt angle.
    const double a0 = std::atan2(cy - yStart, xStart - cx) * 180.0 / M_PI;
    const double a1 = std::atan2(cy - yEnd, xEnd - cx) * 180.0 / M_PI;
    double span = a1 - a0;
    if (span <= 0) span += 360.0;
    Painter p(target_, originX_, originY_, bkMode_, bkColour_);
    p.setPen(qtPen(pen_));
    p.drawArc(QRect(left, top, right - left - 1, bottom - top - 1), static_cast<int>(std::lround(a0 * 16)),
              static_cast<int>(std::lround(span * 16)));
    touched();
}

void Dc::lineTo(int x, int y)
{
    if (target_ && pen_.style != PenStyle::Null) {
        if (pen_.width <= 1) {
            // One pixel wide: the start drawn, the end left to the next segment, in every direction.
            const QRgb colour = pen_.colour;
            const std::vector<QPoint> pixels = linePixels(QPoint(curX_, curY_), QPoint(x, y));
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                if (pen_.style == PenStyle::Dot && i % 2) continue;
                const QPoint at = pixels[i] + QPoint(originX_, originY_);
                if (target_->rect().contains(at)) target_->setPixel(at, colour);
            }
        } else {
            Painter p(target_, originX_, originY_, bkMode_, bkColour_);
            QPen pen = qtPen(pen_);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            // The end point belongs to the next segment: put back what was there.
            const QPoint end(x + originX_, y + originY_);
            const bool keepEnd = target_->rect().contains(end) && (x != curX_ || y != curY_);
            const QRgb before = keepEnd ? target_->pixel(end) : 0;
            p.drawLine(QPoint(curX_, curY_), QPoint(x, y));
            p.end();
            if (keepEnd) target_->setPixel(end, before);
        }
        touched();
    }
    curX_ = x;
    curY_ = y;
}

void Dc::setPixel(int x, int y, Colour c)
{
    x += originX_;
    y += originY_;
    if (!target_ || !target_->rect().contains(x, y)) return;
    target_->setPixel(x, y, c);
    touched();
}

Colour Dc::getPixel(int x, int y) const
{
    x += originX_;
    y += originY_;
    if (!target_ || !target_->rect().contains(x, y)) return 0;  // no colour: not even opaque black
    return qRgb(qRed(target_->pixel(x, y)), qGreen(target_->pixel(x, y)), qBlue(target_->pixel(x, y)));
}

void Dc::textOut(int x, int y, const QString& s)
{
    if (!target_ || s.isEmpty()) return;
    Painter p(target_, originX_, originY_, bkMode_, bkColour_);
    p.setFont(qtFont(font_));
    p.setPen(QColor(textColour_));
    const TextExtent extent = getTextExtent(s);
    if (bkMode_ == Qt::OpaqueMode) p.fillRect(QRect(x, y, extent.width, extent.height), QColor(bkColour_));
    const QFontMetrics metrics(p.font());
    if (font_ == Font::Fixed) {
        // Every character in its own 8-pixel cell, so columns line up exactly.
        for (qsizetype i = 0; i < s.size(); ++i)
            drawInCell(p, QRect(x + static_cast<int>(i) * fixedCellWidth, y, fixedCellWidth, fixedCellHeight), s[i]);
    } else {
        p.drawText(x, y + metrics.ascent(), s);
    }
    touched();
}

TextExtent Dc::getTextExtent(const QString& s) const
{
    if (font_ == Font::Fixed)
        return {static_cast<int>(s.size()) * fixedCellWidth, fixedCellHeight};
    const QFontMetrics metrics(qtFont(font_));
    return {metrics.horizontalAdvance(s), metrics.height()};
}

bool Dc::copyRows(int x, int y, int width, int height, const Dc& source, int sx, int sy)
{
    const QImage& from = *source.target_;
    if (&from == target_ || from.format() != QImage::Format_RGB32 || target_->format() != QImage::Format_RGB32)
        return false;
    const QRect wanted(x + originX_, y + originY_, width, height);
    const QRect area = wanted.intersected(target_->rect());
    const QPoint shift(sx + source.originX_ - wanted.x(), sy + source.originY_ - wanted.y());
    // Pixels from outside the source take the painter's way.
    if (!area.isEmpty() && !from.rect().contains(area.translated(shift))) return false;
    const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(row + shift.y())) + area.left() + shift.x();
        std::memcpy(reinterpret_cast<QRgb*>(target_->scanLine(row)) + area.left(), in, rowBytes);
    }
    if (!area.isEmpty()) touched(area);
    return true;
}

void Dc::bitBlt(int x, int y, int width, int height, const Dc& source, int sx, int sy, CopyMode op)
{
    if (!target_ || !source.target_ || width <= 0 || height <= 0) return;
    if (op == CopyMode::Replace && copyRows(x, y, width, height, source, sx, sy)) return;
    const QImage block = source.target_->copy(sx + source.originX_, sy + source.originY_, width, height);
    Painter p(target_, originX_, originY_, Qt::OpaqueMode, bkColour_);
    p.setCompositionMode(op == CopyMode::Replace ? QPainter::CompositionMode_Source
                                                 : QPainter::RasterOp_SourceOrDestination);
    p.drawImage(x, y, block);
    touched(QRect(x + originX_, y + originY_, width, height).intersected(target_->rect()));
}

void Dc::drawImage(int x, int y, const QImage& image, int width, int height)
{
    if (!target_) return;
    Painter p(target_, originX_, originY_, Qt::OpaqueMode, bkColour_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), image, QRect(0, 0, width, height));
    touched();
}

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32), dc_(&image_, nullptr)
{
    image_.fill(Qt::white);
}

} // namespace platform
