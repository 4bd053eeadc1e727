#include "platform/gdi.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

namespace {

QFont qtFont(Font font)
{
    if (font == Font::ANSI_FIXED_FONT) {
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
    QPen p(toQColor(pen.colour));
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
    case BrushStyle::Solid: return QBrush(toQColor(brush.colour));
    case BrushStyle::DiagCross: return QBrush(toQColor(brush.colour), Qt::DiagCrossPattern);
    case BrushStyle::Null: return QBrush(Qt::NoBrush);
    }
    return QBrush();
}

// A painter with crisp pixels and the hatch background of opaque mode.
class Painter : public QPainter {
public:
    Painter(QImage* image, int dx, int dy, BkMode mode, COLORREF bk) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        translate(dx, dy);
        setBackground(QBrush(toQColor(bk)));
        setBackgroundMode(mode == BkMode::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    }
};

} // namespace

Region Region::rect(int left, int top, int right, int bottom)
{
    return Region(QRegion(left, top, right - left, bottom - top));
}

Region Region::ellipse(int left, int top, int right, int bottom)
{
    return Region(QRegion(left, top, right - left, bottom - top, QRegion::Ellipse));
}

Region Region::united(const Region& other) const { return Region(region_.united(other.region_)); }

Pen Dc::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Dc::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Font Dc::selectFont(Font font) { return std::exchange(font_, font); }
BkMode Dc::setBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
COLORREF Dc::setTextColor(COLORREF c) { return std::exchange(textColour_, c); }
COLORREF Dc::setBkColor(COLORREF c) { return std::exchange(bkColour_, c); }

void Dc::fillRect(int left, int top, int right, int bottom, const Brush& brush)
{
    if (!target_ || right <= left || bottom <= top) return;
    Painter p(target_, originX_, originY_, BkMode::OPAQUE, bkColour_);
    p.fillRect(QRect(left, top, right - left, bottom - top), qtBrush(brush));
    touched(QRect(left + originX_, top + originY_, right - left, bottom - top).intersected(target_->rect()));
}

void Dc::fillRgn(const Region& region, const Brush& brush, int dx, int dy)
{
    if (!target_) return;
    const int left = originX_ + dx, top = originY_ + dy;
    if (brush.style == BrushStyle::Solid && target_->format() == QImage::Format_RGB32) {
        // What a painter clipped to the region would set, without the painter.
        const QRgb colour = toQColor(brush.colour).rgb();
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
    Painter p(target_, left, top, BkMode::OPAQUE, bkColour_);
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
    Painter p(target_, originX_, originY_, bkMode_, bkColour_);
    const QRegion inside(left, top, right - left, bottom - top, QRegion::Ellipse);
    if (brush_.style != BrushStyle::Null) {
        p.setClipRegion(inside);
        p.fillRect(inside.boundingRect(), qtBrush(brush_));
        p.setClipping(false);
    }
    if (pen_.style != PenStyle::Null) {
        p.setPen(qtPen(pen_));
        p.setBrush(Qt::NoBrush);
        // An inside-frame pen keeps its whole width within the box.
        const int inset = pen_.style == PenStyle::InsideFrame ? pen_.width / 2 : 0;
        p.drawEllipse(QRect(left + inset, top + inset, right - left - 1 - 2 * inset, bottom - top - 1 - 2 * inset));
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
        touched();
    }
    curX_ = x;
    curY_ = y;
}

void Dc::setPixel(int x, int y, COLORREF c)
{
    x += originX_;
    y += originY_;
    if (!target_ || !target_->rect().contains(x, y)) return;
    target_->setPixelColor(x, y, toQColor(c));
    touched();
}

COLORREF Dc::getPixel(int x, int y) const
{
    x += originX_;
    y += originY_;
    if (!target_ || !target_->rect().contains(x, y)) return 0xFFFFFFFF;
    const QColor c = target_->pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

void Dc::textOut(int x, int y, std::string_view text)
{
    if (!target_ || text.empty()) return;
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    Painter p(target_, originX_, originY_, bkMode_, bkColour_);
    p.setFont(qtFont(font_));
    p.setPen(toQColor(textColour_));
    const TextExtent extent = getTextExtent(text);
    if (bkMode_ == BkMode::OPAQUE) p.fillRect(QRect(x, y, extent.width, extent.height), toQColor(bkColour_));
    const QFontMetrics metrics(p.font());
    if (font_ == Font::ANSI_FIXED_FONT) {
        // Every character in its own 8-pixel cell, so columns line up exactly.
        for (qsizetype i = 0; i < s.size(); ++i)
            p.drawText(QRect(x + static_cast<int>(i) * fixedCellWidth, y, fixedCellWidth, fixedCellHeight),
                       Qt::AlignHCenter | Qt::AlignBottom, QString(s[i]));
    } else {
        p.drawText(x, y + metrics.ascent(), s);
    }
    touched();
}

TextExtent Dc::getTextExtent(std::string_view text) const
{
    if (font_ == Font::ANSI_FIXED_FONT)
        return {static_cast<int>(text.size()) * fixedCellWidth, fixedCellHeight};
    const QFontMetrics metrics(qtFont(font_));
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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

void Dc::bitBlt(int x, int y, int width, int height, const Dc& source, int sx, int sy, RasterOp op)
{
    if (!target_ || !source.target_ || width <= 0 || height <= 0) return;
    if (op == RasterOp::SRCCOPY && copyRows(x, y, width, height, source, sx, sy)) return;
    const QImage block = source.target_->copy(sx + source.originX_, sy + source.originY_, width, height);
    Painter p(target_, originX_, originY_, BkMode::OPAQUE, bkColour_);
    p.setCompositionMode(op == RasterOp::SRCCOPY ? QPainter::CompositionMode_Source
                                                 : QPainter::RasterOp_SourceOrDestination);
    p.drawImage(x, y, block);
    touched(QRect(x + originX_, y + originY_, width, height).intersected(target_->rect()));
}

void Dc::drawImage(int x, int y, const QImage& image, int width, int height)
{
    if (!target_) return;
    Painter p(target_, originX_, originY_, BkMode::OPAQUE, bkColour_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), image, QRect(0, 0, width, height));
    touched();
}

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32), dc_(&image_, nullptr)
{
    image_.fill(Qt::white);
}

} // namespace platform
