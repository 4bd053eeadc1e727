#pragma once
// What the desktop's accessibility bus (a screen reader) learns of our
// windows. A top-level window is a frame with its title. A client area that a
// window draws into is an object with the window's accessible name and
// description, and each text the window draws there as pixels is a text
// object of its own, named by what it shows.
#include <QRect>
#include <QString>

class QWidget;

namespace platform {

struct AccessibleText {
    QString name;
    QRect area;  // in the client area

    bool operator==(const AccessibleText&) const = default;
};

// Puts our accessible objects in place of Qt's plain widget ones, and keeps
// what is typed into password fields off the bus; once, any time after the
// application is made.
void installAccessibility();
// Marks a widget as a window's frame, which the bus sees as a frame with its title.
void markAsFrame(QWidget& frame);
// Has a screen reader say `text` now, wherever the focus is: the text is
// shown as a notification in the window's status line, which a screen
// reader speaks as it appears. Nothing is drawn.
void announce(QWidget& window, const QString& text);

// The least time between two reports of changed texts while they keep changing.
inline constexpr int accessibleTextsInterval = 1000;

} // namespace platform
