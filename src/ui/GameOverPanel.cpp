/*
 * Registers GameOverPanel as a LevelEndPanel, adding no fields or operations.
 */
#include "ui/GameOverPanel.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(GameOverPanel, LevelEndPanel) {}

}  // namespace gemhop
