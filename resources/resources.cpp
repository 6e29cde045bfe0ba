/*
 * Exposes Qt resource registration as resources::init() through a helper outside the namespace.
 */
#include "resources/resources.h"

#include <QtGlobal>

static void registerResources() { Q_INIT_RESOURCE(resources); }

namespace resources {
void init() { registerResources(); }
} // namespace resources
