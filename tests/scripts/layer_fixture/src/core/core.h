/*
 * Declares core() and brings in bridge(), and through it base().
 */
#pragma once
#include "bridge/bridge.h"
int core();
