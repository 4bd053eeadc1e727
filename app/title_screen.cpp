#include "app/main_window.h"

#include "platform/message_box.h"
#include "support/dib_image.h"
#include "support/formatting.h"
#include "support/shared_content.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

using namespace platform;

namespace {

int screenDepth(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

// Draws a loaded picture unscaled with its top-left corner at (x, y), showing
// at most maxWidth × maxHeight pixels of it.
void drawDib(Dc& dc, int x, int y, int maxWidth, int maxHeight, const helioflux::DibImage& image)
{
    const helioflux::DibPixels pixels = helioflux::dibPixels(image, maxWidth, maxHeight);
    if (pixels.rgb.empty()) return;
    const QImage picture(reinterpret_cast<const uchar*>(pixels.rgb.data()), pixels.width, pixels.height,
                         pixels.width * 4, QImage::Format_RGB32);
    dc.drawImage(x, y, picture, pixels.width, pixels.height);
}

} // namespace

// The title screen: the logo before the login, the laboratory picture after it,
// plain light grey once a simulation has been opened.
void MainWindow::paint(Dc& dc)
{
    // A display of more than 16 colours gets the 256-colour pictures.
    use256Colours = (displayDepth > 0 ? displayDepth : screenDepth(widget())) > 4;
    std::string fileName;
    switch (titleState) {
    case TitleScreenState::Logo:
        fileName = helioflux::fieldText(use256Colours ? options.logo256File : options.logo16File);
        break;
    case TitleScreenState::LabPicture:
        fileName = helioflux::fieldText(use256Colours ? options.title256File : options.title16File);
        dc.fillRect(0, 0, mainClientWidth, mainClientHeight, LTGRAY_BRUSH);
        break;
    case TitleScreenState::Blank:
        dc.fillRect(0, 0, mainClientWidth, mainClientHeight, LTGRAY_BRUSH);
        return;
    }

    const std::string path = helioflux::prefixedPath(options, fileName);
    helioflux::DibImage image;
    helioflux::loadDib(helioflux::locateContent(path), image);
    if (!image.loaded) {
        MessageBox(this, "Cannot Access File \r\n" + path + "\r\nIOResult = " + helioflux::formatInteger(image.ioResult),
                   "BMP File Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    drawDib(dc, 0, 0, mainClientWidth, mainClientHeight, image);
    helioflux::freeDib(image);
}

} // namespace app
