// Includes of its own folder and of lower layers only: the layer check must let them pass.
#include "chdata/ChannelTable.h"
#include "common/MemoryImages.h"
#include "link/LinkNotifier.h"
#include "platform/vb.h"
#include <QString>
