#include "resources/icon.h"

#include <QPainter>

#include <cmath>

namespace resources {

QImage TAVIICON()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(QColor(0, 0, 96));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 200, 0), 2));
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6.0;
        p.drawLine(QPointF(16 + 9 * std::cos(a), 16 + 9 * std::sin(a)),
                   QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(QPointF(16, 16), 8, 8);
    return icon;
}

} // namespace resources
