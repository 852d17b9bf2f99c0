// The camera watchers (Skrindle, the Phantoms, Nightmare BB) and the shock-button targets (Junkabelle,
// Rufflin, Fizzlewick), and what their family loads at start-up.
#pragma once

#include "roster/watchers/fizzlewick.h"
#include "roster/watchers/junkabelle.h"
#include "roster/watchers/nightmare_bb.h"
#include "roster/watchers/phantoms.h"
#include "roster/watchers/rufflin.h"
#include "roster/watchers/skrindle.h"
