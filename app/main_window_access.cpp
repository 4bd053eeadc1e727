// The title screen in words, for a screen reader.
#include "app/main_window.h"

#include <QCoreApplication>

namespace app {

// The short name a screen reader gives the title screen, chosen by titleState at each call; the
// texts are translated in the "MainWindow" context, the one the class's tr functions use.
QString MainWindow::accessibleName() const
{
    switch (titleState) {
        case TitleScreenState::Logo: return QCoreApplication::translate("MainWindow", "Title picture");
        case TitleScreenState::LabPicture: return QCoreApplication::translate("MainWindow", "Laboratory picture");
        case TitleScreenState::Blank: break;
    }
    // Blank shows no picture, so it breaks out to an empty name; this return also answers any
    // value outside the three states.
    return {};
}

// The longer words for the same picture, also following titleState.
QString MainWindow::accessibleDescription() const
{
    switch (titleState) {
        case TitleScreenState::Logo:
            return QCoreApplication::translate(
                "MainWindow",
                "Helioflux title picture: the Sun, with the zigzag path of a photon from its centre out to its "
                "surface, and the words TAVI Helioflux, Solar Energy Flow, a laboratory exercise in astronomy.");
        case TitleScreenState::LabPicture:
            return QCoreApplication::translate(
                "MainWindow",
                "Helioflux laboratory picture: a lamp shines through a tube of glowing gas towards a detector "
                "with a counter; photons leave the tube in every direction. On the wall hang a picture of the "
                "Sun, a spectrum and a window.");
        case TitleScreenState::Blank: break;
    }
    // As with the name, Blank and any other value give an empty description.
    return {};
}

} // namespace app
