/*
 * Declares text() and also brings base() to those who include it.
 */
#pragma once
#include "base/base.h"
const char* text();
