#pragma once
// Names and roles for what Qt leaves unnamed or misnamed on the bus: a
// message box's icon, a scroll area's viewport, scroll bars and the fillers
// that hold them, and a menu's item that opens a submenu.
#include <QString>

class QAccessibleInterface;
class QObject;

namespace platform {

// Our object for `object` (asked for under the class name `key`) where Qt's
// own would lack a name or say the wrong thing; null where Qt's serves,
// having named the object where that is enough.
QAccessibleInterface* namedPartAccessible(const QString& key, QObject* object);

} // namespace platform
