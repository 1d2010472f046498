/*
 * Passes on bridge() unchanged, which core.h makes visible here.
 */
#include "core.h"

int core() {
    return bridge();
}
