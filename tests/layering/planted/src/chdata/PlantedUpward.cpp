// A codec that reaches up into the link: the layer check must name this include.
#include "link/LinkNotifier.h"
