/*
 * Declares top() without passing on the headers that its body needs.
 */
#pragma once
int top();
