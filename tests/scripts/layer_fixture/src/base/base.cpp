/*
 * Supplies the constant 1, the first term of the sums above it.
 */
#include "base/base.h"

int base() {
    return 1;
}
