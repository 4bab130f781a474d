// The editor reaching sideways into the factory: the layer check must name this include.
#include "factory/modFlashSoft.h"
