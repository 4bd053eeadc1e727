#include "platform/modal_dialog.h"

#include "platform/modal_ui.h"
#include "platform/window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {
// A caption and no frame buttons: the dialog ends through its own buttons and keys.
constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

ModalDialog::ModalDialog(const Window* owner, QPoint offset)
    : QDialog(owner ? owner->widget() : nullptr, dialogFlags), origin_(owner ? owner->clientWidget() : nullptr),
      offset_(offset)
{
}

ModalDialog::ModalDialog(QDialog& owner, QPoint offset)
    : QDialog(&owner, dialogFlags), origin_(&owner), overOwner_(true), offset_(offset)
{
}

void ModalDialog::setBody(QLayout* body, QSize least)
{
    // A spacer under the body in the same cell keeps the dialog at least
    // `least` in size, and wide enough for its caption; a larger font or text
    // makes the body, and so the dialog, larger.
    auto* frame = new QGridLayout(this);
    const QMargins margins = frame->contentsMargins();
    least.setWidth(std::max(least.width(), captionWidth(*this)));
    frame->addItem(new QSpacerItem(least.width() - margins.left() - margins.right(),
                                   least.height() - margins.top() - margins.bottom(), QSizePolicy::Minimum,
                                   QSizePolicy::Minimum),
                   0, 0);
    frame->addLayout(body, 0, 0);
}

QLineEdit* ModalDialog::addField(const char* name, int maxLength)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(maxLength);
    return field;
}

QLabel* ModalDialog::addLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, this);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QPushButton* ModalDialog::addButton(const QString& text, const char* name, bool isDefault)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    // Only the default button takes Enter, whichever button has the focus.
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

int ModalDialog::execute()
{
    setResult(Rejected);
    loadFields();
    focusFirstField();
    place();
    modalUi().runDialog(*this);
    return result();
}

void ModalDialog::focusFirstField()
{
    // Each showing starts at the first control of the tab order, as a fresh dialog does.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

namespace {
// `at` moved as little as needed for `size` to lie within `area`, its top-left corner first.
QPoint keptInside(QPoint at, QSize size, const QRect& area)
{
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}
} // namespace

void ModalDialog::place()
{
    adjustSize();
    if (!origin_) return;
    QPoint at = origin_->mapToGlobal(offset_);
    // Pulled back onto the owning dialog should it be larger than the room left there.
    if (overOwner_) at = keptInside(at, size(), QRect(origin_->mapToGlobal(QPoint(0, 0)), origin_->size()));
    // And onto the screen, frame and all, on a small screen too. The owner's
    // frame stands for this one's, which the window manager adds only once it shows.
    const QWidget* owner = origin_->window();
    const QRect outer = owner->frameGeometry(), inner = owner->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    move(keptInside(at, size().grownBy(frame), origin_->screen()->availableGeometry()));
}

int captionWidth(const QWidget& window)
{
    constexpr int frameAllowance = 110;
    // Title bars often use a larger font than the windows' own (IceWM's is
    // 12 points beside Qt's 9): measured in bold at no less than 12 points.
    constexpr qreal leastTitlePoints = 12;
    QFont bold = window.font();
    bold.setBold(true);
    if (bold.pointSizeF() > 0 && bold.pointSizeF() < leastTitlePoints) bold.setPointSizeF(leastTitlePoints);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + frameAllowance;
}

std::string latin1Bytes(const QString& text) { return text.toLatin1().toStdString(); }

namespace {
// The frame and the text margins of a line edit, both sides together.
int fieldMargins(const QLineEdit& field)
{
    return 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) + 8;
}
} // namespace

void fitDigits(QLineEdit& field, int chars, int leastWidth)
{
    const int digit = field.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    field.setFixedWidth(std::max(leastWidth, digit * (chars + 1) + fieldMargins(field)));
}

void fitText(QLineEdit& field, int chars)
{
    // As wide as that many capitals: room to spare for names in small letters.
    const int width = field.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('X')));
    field.setMinimumWidth(std::max(field.minimumWidth(), width + fieldMargins(field)));
}

} // namespace platform
