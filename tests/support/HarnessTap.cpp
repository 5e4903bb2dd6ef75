// Harness::tapWidget in a file of its own: only tests that link the interface use it.
#include "platform/ui/Ui.h"
#include "support/Harness.h"

namespace gemhop::testing {

using namespace platform;

bool Harness::tapWidget(const std::string& path) {
    Object* o = find(path);
    Rect r;
    if (!o || !Ui::screenRectOf(*o, r)) return false;
    touchDown(0, r.center());
    step();
    touchUp(0, r.center());
    step();
    return true;
}

}  // namespace gemhop::testing
