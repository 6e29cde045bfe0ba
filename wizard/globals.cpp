/*
 * Defines the shared page-1 strings; they start empty, so page 1 first opens blank.
 */
#include "wizard/globals.h"

std::string addprogramname;
std::string addprogramlocation;
std::string addcartridgelocation;
std::string addcartridgetypes;
