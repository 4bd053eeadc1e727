#pragma once
// Counted words in the texts a screen reader is given.
#include <QString>

namespace simframe {

// A text with a count, as translated for the count n: where no translation
// gave its forms (English), "(s)" is made singular or plural by n.
QString englishPlural(QString text, int n);

} // namespace simframe
