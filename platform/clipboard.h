#pragma once
#include <QImage>

#include <string>

namespace platform {

// Puts text and a picture on the desktop's clipboard together, so that a
// program that pastes takes the form it can use.
void setClipboard(const std::string& text, const QImage& picture);

} // namespace platform
