#pragma once
// Drives a dialog as a person would, finding its widgets by object name:
// typing into a field (cut at the field's length limit), clicking a button
// (an enabled one only), Escape, and reading what a widget shows.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

template <class Widget>
Widget* widgetNamed(QDialog& dialog, std::string_view name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!widget)
        throw std::logic_error("dialog \"" + dialog.windowTitle().toStdString() + "\" has no " +
                               Widget::staticMetaObject.className() + " named \"" + std::string(name) + "\"");
    return widget;
}

inline QLineEdit* field(QDialog& dialog, std::string_view name) { return widgetNamed<QLineEdit>(dialog, name); }
inline QScrollBar* scrollBar(QDialog& dialog, std::string_view name) { return widgetNamed<QScrollBar>(dialog, name); }

// Replaces the text of an enabled field with `utf8`, as typing does: what
// passes the field's limit is not taken.
inline void type(QDialog& dialog, std::string_view name, std::string_view utf8)
{
    QLineEdit* edit = field(dialog, name);
    if (!edit->isEnabled() || edit->isReadOnly()) throw std::logic_error("typing into a closed field");
    edit->selectAll();
    edit->insert(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Clicks the button if it is enabled; whether it was.
inline bool press(QDialog& dialog, std::string_view name)
{
    QAbstractButton* button = widgetNamed<QAbstractButton>(dialog, name);
    if (!button->isEnabled()) return false;
    button->click();
    return true;
}

// The Escape key, which cancels a dialog.
inline void escape(QDialog& dialog)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &key);
}

// The text a field, label or button shows, as UTF-8.
inline std::string textOf(QDialog& dialog, std::string_view name)
{
    QWidget* widget = widgetNamed<QWidget>(dialog, name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    throw std::logic_error("\"" + std::string(name) + "\" shows no text");
}

// The text of the label whose buddy the field is.
inline std::string labelOf(QDialog& dialog, std::string_view name)
{
    QLineEdit* edit = field(dialog, name);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == edit) return label->text().toStdString();
    throw std::logic_error("no label names \"" + std::string(name) + "\"");
}

// Drags the bar's thumb to `position` and lets it go.
inline void dragThumb(QScrollBar& bar, int position)
{
    bar.setSliderDown(true);
    bar.setSliderPosition(position);
    bar.setSliderDown(false);
}

} // namespace testing_support
