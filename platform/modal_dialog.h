#pragma once
// The base of the exercise's dialogs: a modal QDialog placed on its owner (on
// an owning window's client area, or over an owning dialog), never smaller
// than the size it was designed at, whose fields are filled anew at each
// showing. It runs through the installed ModalUi, so tests can answer it.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <string>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace platform {

class Window;

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    // `offset`: where the dialog's corner goes, in pixels from the top-left
    // corner of the owner's client area.
    ModalDialog(const Window* owner, QPoint offset);
    // Owned by a dialog that is showing: placed from its corner, and kept over it.
    ModalDialog(QDialog& owner, QPoint offset);

    // Fills the fields, then shows the dialog modally until it is done; the
    // result: Accepted or Rejected.
    int execute();

protected:
    // Shows the data in the fields; runs at the start of every showing.
    virtual void loadFields() {}
    // Lays the dialog out with `body`, never smaller than `least` pixels, and
    // wide enough to show its caption (set before).
    void setBody(QLayout* body, QSize least);

    // A field of at most `maxLength` characters, named for tests and tools.
    QLineEdit* addField(const char* name, int maxLength = 32767);
    // A label for `buddy`: its text names the field.
    QLabel* addLabel(const QString& text, QWidget* buddy = nullptr);
    // A push button; the default one is pressed by Enter.
    QPushButton* addButton(const QString& text, const char* name, bool isDefault);

private:
    void focusFirstField();
    void place();

    QPointer<QWidget> origin_;  // whose top-left corner the offset counts from
    bool overOwner_ = false;
    QPoint offset_;
};

// The width a window needs for the window manager's title bar to show its
// whole caption: the caption in bold, and room for the frame's icon and buttons.
int captionWidth(const QWidget& window);

// A field's text as the bytes the program keeps (Latin-1; '?' for any other character).
std::string latin1Bytes(const QString& text);
// Makes a field just wide enough for `chars` digits, and at least `leastWidth` pixels.
void fitDigits(QLineEdit& field, int chars, int leastWidth);
// Makes a field at least wide enough to show `chars` characters.
void fitText(QLineEdit& field, int chars);

} // namespace platform
