/*
 * Adds the first character of text() to core(): 112 + 111 gives 223 in ASCII.
 */
#include "top/top.h"

#include "core/core.h"
#include "texts/texts.h"
#include "version.h"

int top() {
    return core() + *text();
}
