#pragma once
// Number text of the whole tree lives in platform/numbertext, where the stand-ins reach it too;
// this name stays for the code that includes it from the ground.
#include "numbertext/NumberText.h"
