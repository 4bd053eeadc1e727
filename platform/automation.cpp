/*
 * Gives every caller one shared Automation, made on first use.
 */
#include "platform/automation.h"

namespace platform {

Automation& automation()
{
    static Automation instance;
    return instance;
}

} // namespace platform
