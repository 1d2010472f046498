/*
 * Declares bridge() and brings base() along for those who include it.
 */
#pragma once
#include "base/base.h"
int bridge();
