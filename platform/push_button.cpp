/*
 * Makes push buttons at fixed places whose font is shrunk until the text fits the button's
 * contents rectangle. It also measures the width that a set of button texts needs.
 */
#include "platform/push_button.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {

namespace {

void fitButtonText(QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QFont font = button.font();
    // The text must fit both the width and the height of the contents rectangle. The loop lowers
    // the size by half a point each time and stops at 6 points, whether or not the text fits then.
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(button.text()) <= room.width() && metrics.height() <= room.height();
    };
    while (!fits() && font.pointSizeF() > 6) font.setPointSizeF(font.pointSizeF() - 0.5);
    // The button keeps its own font when no shrinking was needed.
    if (font != button.font()) button.setFont(font);
}

} // namespace

QPushButton* makePushButton(QWidget& parent, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, &parent);
    button->setGeometry(place);
    fitButtonText(*button);
    // Not auto-default, so focus alone does not make Enter press it.
    button->setAutoDefault(false);
    button->show();
    return button;
}

int pushButtonWidth(const QStringList& texts, int usual)
{
    // Measured in the application's push-button font, not any one button's.
    const QFontMetrics metrics(QApplication::font("QPushButton"));
    int width = usual;
    // Mnemonic ampersands are dropped and 16 pixels added: "&Save" is measured as "Save".
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 16);
    return width;
}

} // namespace platform
