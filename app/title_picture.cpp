/*
 * Draws title pictures and tells the screen's colour depth. drawDib crops the loaded bitmap to the
 * space allowed and paints it unscaled.
 */
#include "app/title_picture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

int screenDepth(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void drawDib(platform::Dc& dc, int x, int y, int maxWidth, int maxHeight, const support::DibImage& image)
{
    const support::DibPixels pixels = support::dibPixels(image, maxWidth, maxHeight);
    if (pixels.rgb.empty()) return;
    // The QImage wraps the pixel buffer without copying, so pixels must outlive it, which holds
    // until return; each row is width × 4 bytes.
    const QImage picture(reinterpret_cast<const uchar*>(pixels.rgb.data()), pixels.width, pixels.height,
                         pixels.width * 4, QImage::Format_RGB32);
    dc.drawImage(x, y, picture, pixels.width, pixels.height);
}

} // namespace app
