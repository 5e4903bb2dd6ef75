#include "ads/AdManager.h"

namespace gemhop {

AdManager* AdManager::instance = nullptr;

}  // namespace gemhop
