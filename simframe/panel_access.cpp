#include "simframe/panel_access.h"

namespace simframe {

// Every "(s)" is dropped for n of 1 and becomes "s" otherwise.
QString englishPlural(QString text, int n)
{
    return text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace simframe
