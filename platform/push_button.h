#pragma once
// A push button with its place on a window's picture.
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace platform {

// A button at `place` in `parent`, never the default button; with a large
// desktop font its font is made smaller until the text fits whole.
QPushButton* makePushButton(QWidget& parent, const QString& text, const QRect& place);
// The width a button needs for the longest of `texts`, at least `usual`.
int pushButtonWidth(const QStringList& texts, int usual);

} // namespace platform
