/*
 * Wraps core() in coreExt(), which core.h itself does not declare.
 */
#include "core/core.h"

int coreExt() {
    return core();
}
