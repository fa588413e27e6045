/*
 * Registers AboutWindow as a component; its behaviour comes from CoverWindow.
 */
#include "screens/AboutWindow.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(AboutWindow);
