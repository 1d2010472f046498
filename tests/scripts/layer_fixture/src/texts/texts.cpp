/*
 * Supplies a string literal, so the pointer stays valid throughout the run.
 */
#include "texts/texts.h"

const char* text() {
    return "one";
}
