/*
 * Hands over to run() and exits with 0 once it returns.
 */
#include "lib/run.h"

int main() {
    grelune::run();
    return 0;
}
