/*
 * Hands the number computed by top() to the system as exit status.
 */
#include "top/top.h"

int main() {
    return top();
}
