#pragma once
// The application's font 1.75 times its size for as long as the object lives,
// as a desktop with large text sets it.
#include <QApplication>
#include <QFont>

namespace testing_support {

class LargeFont {
public:
    LargeFont() : before_(QApplication::font())
    {
        QFont large = before_;
        large.setPointSizeF(before_.pointSizeF() * 1.75);
        QApplication::setFont(large);
    }
    ~LargeFont() { QApplication::setFont(before_); }
    LargeFont(const LargeFont&) = delete;
    LargeFont& operator=(const LargeFont&) = delete;

private:
    QFont before_;
};

} // namespace testing_support
