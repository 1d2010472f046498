/*
 * Adds the first character of text() to base(): 1 + 111 gives 112 in ASCII.
 */
#include "bridge/bridge.h"
#include "texts/texts.h"

int bridge() {
    return base() + *text();
}
