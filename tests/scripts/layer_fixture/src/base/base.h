/*
 * Declares base() and includes nothing, so the include chain ends here.
 */
#pragma once
int base();
