#pragma once
#include <QImage>

namespace resources {

// TAVIICON: a small sun on a dark sky.
QImage TAVIICON();

} // namespace resources
