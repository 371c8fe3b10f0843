/*
 * Passes the command line to starteProgramm, whose result becomes the exit status.
 */
#include "app/start.h"

int main(int argc, char **argv)
{
    return kelvora::starteProgramm(argc, argv);
}
