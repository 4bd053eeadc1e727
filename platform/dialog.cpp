/*
 * Builds a Qt dialog from a DialogDesc on each execute and keeps each control that has an id in a
 * map, so the text, limit and scroll calls reach it by id. Button clicks, reject and scroll-bar
 * actions all go through onCommand and onScroll, which subclasses override. Edit limits live in a
 * typingLimit property kept apart from QLineEdit's maximum length, so text set by the program may
 * be longer than typing allows.
 */
#include "platform/dialog.h"

#include "platform/modal_ui.h"
#include "platform/window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <functional>

namespace platform {

namespace {

// A dialog whose Escape and Enter go to the object's handlers like any command.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, Dialog* owner) : QDialog(parent), owner_(owner) {}
    // Cancel goes through press, so the dialog closes only if onCommand ends it rather than
    // QDialog closing itself.
    void reject() override { owner_->press(IDCANCEL); }

private:
    Dialog* owner_;
};

// A scroll-bar control that takes the focus, as dialog controls do, and turns
// its keys into the interface's scroll codes: arrows a line, Page keys a page,
// Home and End to the ends.
class ScrollBarControl : public QScrollBar {
public:
    ScrollBarControl(QWidget* parent, std::function<void(ScrollCode)> onKey)
        : QScrollBar(Qt::Horizontal, parent), onKey_(std::move(onKey))
    {
        // StrongFocus lets Tab and clicks give the bar the focus, so keyPressEvent receives its
        // keys.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: onKey_(SB_LINEUP); break;
        case Qt::Key_Right:
        case Qt::Key_Down: onKey_(SB_LINEDOWN); break;
        case Qt::Key_PageUp: onKey_(SB_PAGEUP); break;
        case Qt::Key_PageDown: onKey_(SB_PAGEDOWN); break;
        case Qt::Key_Home: onKey_(SB_TOP); break;
        case Qt::Key_End: onKey_(SB_BOTTOM); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        // Each handled key is followed by SB_ENDSCROLL, e.g. Page Down gives SB_PAGEDOWN then
        // SB_ENDSCROLL; keys not handled go to QScrollBar and send neither.
        onKey_(SB_ENDSCROLL);
    }

private:
    std::function<void(ScrollCode)> onKey_;
};

// An edit's maximum length as built, and the typing limit limitText stores for 0 or less.
constexpr int unlimitedText = 32767;

QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

} // namespace

Dialog::Dialog(const Window* parent, const DialogDesc& desc) : parent_(parent), desc_(desc) {}

Dialog::Dialog(const Dialog& parent, const DialogDesc& desc) : parentDialog_(&parent), desc_(desc) {}

Dialog::~Dialog()
{
    if (dialog_) dialog_->deleteLater();
}

QWidget* Dialog::parentWidget() const
{
    if (parentDialog_) return parentDialog_->widget();
    return parent_ ? parent_->widget() : nullptr;
}

QWidget* Dialog::originWidget() const
{
    if (parentDialog_) return parentDialog_->widget();
    // A window's dialog counts its desc position from the client widget, below the caption and
    // menu bar, not from the frame.
    return parent_ ? parent_->clientWidget() : nullptr;
}

void Dialog::build()
{
    QWidget* parentWidget = this->parentWidget();
    auto* dialog = new DialogWidget(parentWidget, this);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(latin1(desc_.caption));
    dialog->setFixedSize(dialogUnitsX(desc_.width), dialogUnitsY(desc_.height));
    // Placed from the top-left corner of the owner's client area, below its caption and menu bar.
    if (QWidget* origin = originWidget())
        dialog->move(origin->mapToGlobal(QPoint(dialogUnitsX(desc_.x), dialogUnitsY(desc_.y))));
    dialog_ = dialog;
    for (const ControlDesc& c : desc_.controls) {
        QWidget* w = nullptr;
        const Qt::Alignment align = c.align == Align::Right    ? Qt::AlignRight
                                    : c.align == Align::Centre ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
        switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(latin1(c.text), dialog);
            label->setAlignment(align | Qt::AlignTop);
            if (c.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
            w = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(dialog);
            edit->setAlignment(align);
            // No typingLimit property is set yet, so textLimit reads 0 and type cuts nothing until
            // setText or limitText sets one.
            edit->setMaxLength(unlimitedText);
            if (c.password) edit->setEchoMode(QLineEdit::Password);
            w = edit;
            break;
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(latin1(c.text), dialog);
            // Only the default button is autoDefault, so Enter goes to it and not to whichever
            // button has the focus.
            button->setDefault(c.kind == ControlKind::DefaultButton);
            button->setAutoDefault(c.kind == ControlKind::DefaultButton);
            const int id = c.id;
            // The dialog as context ends the connection with the widget, so the captured this is
            // never called after the widget is gone.
            QObject::connect(button, &QPushButton::clicked, dialog, [this, id] { press(id); });
            w = button;
            break;
        }
        case ControlKind::ScrollBar: {
            const int id = c.id;
            auto* bar = new ScrollBarControl(dialog, [this, id](ScrollCode code) { onScroll(id, code, 0); });
            QObject::connect(bar, &QScrollBar::actionTriggered, dialog, [this, bar, id](int action) {
                // Keep the position where the handler puts it, as the interface does.
                const int before = bar->value();
                // Qt has already moved the slider position when it emits actionTriggered and takes
                // its value from that position afterwards; resetting it with signals blocked
                // undoes Qt's step, so only setScrollPos in the handler moves the bar.
                QSignalBlocker block(bar);
                bar->setSliderPosition(before);
                switch (action) {
                case QAbstractSlider::SliderSingleStepAdd: onScroll(id, SB_LINEDOWN, 0); break;
                case QAbstractSlider::SliderSingleStepSub: onScroll(id, SB_LINEUP, 0); break;
                case QAbstractSlider::SliderPageStepAdd: onScroll(id, SB_PAGEDOWN, 0); break;
                case QAbstractSlider::SliderPageStepSub: onScroll(id, SB_PAGEUP, 0); break;
                case QAbstractSlider::SliderToMinimum: onScroll(id, SB_TOP, 0); break;
                case QAbstractSlider::SliderToMaximum: onScroll(id, SB_BOTTOM, 0); break;
                default: break;
                }
            });
            QObject::connect(bar, &QScrollBar::sliderMoved, dialog,
                             [this, id](int pos) { onScroll(id, SB_THUMBTRACK, pos); });
            // On release the handler gets SB_THUMBPOSITION with the place the thumb was let go.
            QObject::connect(bar, &QScrollBar::sliderReleased, dialog,
                             [this, bar, id] { onScroll(id, SB_THUMBPOSITION, bar->sliderPosition()); });
            w = bar;
            break;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(dialog);
            icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
            w = icon;
            break;
        }
        }
        // Sizes are in dialog units as well: a control at (5,10) sized 40 by 12 is placed at
        // (10,20), sized 80 by 24.
        w->setGeometry(dialogUnitsX(c.x), dialogUnitsY(c.y), dialogUnitsX(c.width), dialogUnitsY(c.height));
        // Controls with id -1 are placed but cannot be reached by id; a repeated id keeps the last
        // control.
        if (c.id >= 0) controls_[c.id] = w;
    }
}

int Dialog::execute()
{
    // Reset so ended() and the result describe this showing only; a dialog closed without
    // endDialog returns IDCANCEL. The previous widget is dropped and every control is made again.
    ended_ = false;
    result_ = IDCANCEL;
    if (dialog_) dialog_->deleteLater();
    build();
    setupWindow();
    modalUi().runDialog(*this);
    if (dialog_) dialog_->hide();
    return result_;
}

void Dialog::endDialog(int result)
{
    ended_ = true;
    result_ = result;
    // When the widget is not showing, e.g. a call from setupWindow, only the flag and the result
    // change.
    if (dialog_ && dialog_->isVisible()) dialog_->done(result);
}

void Dialog::onCommand(int id)
{
    if (id == IDOK || id == IDCANCEL) endDialog(id);
}

QWidget* Dialog::control(int id) const
{
    const auto it = controls_.find(id);
    // Unknown ids and controls already deleted both give null, which the accessors below take as
    // no control.
    return it == controls_.end() ? nullptr : it->second.data();
}

void Dialog::setText(int id, const std::string& text)
{
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Text set by the program may exceed the typing limit, as in the original controls.
        const int limit = edit->maxLength();
        // maxLength grows to fit the text, e.g. from 10 to 14 for a 14-character text, so
        // QLineEdit does not cut it.
        edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
        edit->setText(latin1(text));
        edit->setProperty("typingLimit", limit);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(latin1(text));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        button->setText(latin1(text));
    }
}

void Dialog::type(int id, const std::string& text)
{
    const int limit = textLimit(id);
    // Limit 5 turns "abcdefg" into "abcde"; limit 0 keeps the whole text.
    setText(id, limit > 0 ? text.substr(0, static_cast<std::size_t>(limit)) : text);
}

std::string Dialog::text(int id) const
{
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toLatin1().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toLatin1().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toLatin1().toStdString();
    return {};
}

bool Dialog::textIsLatin1(int id) const
{
    QString text;
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(w)) text = button->text();
    for (const QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

void Dialog::typeUtf8(int id, const std::string& utf8)
{
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    if (!edit) return;
    // truncate counts UTF-16 units, not UTF-8 bytes.
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const int limit = textLimit(id);
    if (limit > 0 && text.size() > limit) text.truncate(limit);
    edit->setText(text);
}

void Dialog::limitText(int id, int limit)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) {
        // Unlimited is stored as 32767, so textLimit then reports 32767 and not 0.
        const int effective = limit <= 0 ? unlimitedText : limit;
        edit->setProperty("typingLimit", effective);
        // QLineEdit cuts text beyond its limit; keep a longer text set before the limit.
        edit->setMaxLength(std::max<int>(effective, static_cast<int>(edit->text().size())));
    }
}

int Dialog::textLimit(int id) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) return edit->property("typingLimit").toInt();
    return 0;
}

bool Dialog::isPassword(int id) const
{
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    return edit && edit->echoMode() == QLineEdit::Password;
}

void Dialog::setScrollRange(int id, int min, int max)
{
    if (auto* bar = qobject_cast<QScrollBar*>(control(id))) {
        QSignalBlocker block(bar);
        bar->setRange(min, max);
    }
}

void Dialog::setScrollPos(int id, int pos)
{
    if (auto* bar = qobject_cast<QScrollBar*>(control(id))) {
        QSignalBlocker block(bar);
        bar->setValue(pos);
    }
}

int Dialog::scrollPos(int id) const
{
    auto* bar = qobject_cast<QScrollBar*>(control(id));
    return bar ? bar->value() : 0;
}

void setEditField(Dialog& dialog, int id, const std::string& text, int limit)
{
    dialog.setText(id, text);
    // The limit comes after the text, so limitText's maxLength keeps a text longer than the new
    // limit.
    dialog.limitText(id, limit);
}

std::string readEditField(const Dialog& dialog, int id, std::size_t size)
{
    std::string text = dialog.text(id);
    // Size 0 gives an empty string; otherwise size 8 keeps at most 7 characters, the room of a
    // buffer with its terminating zero.
    if (size == 0) return {};
    if (text.size() > size - 1) text.resize(size - 1);
    return text;
}

} // namespace platform
