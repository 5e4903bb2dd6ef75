/*
 * Shows an amount of gems with a heap picture chosen by its size. Display sets both and expects
 * the object to be switched on by its caller. Closing is in two parts: CloseButtonPressed only
 * plays the sound, and DeactivateObject switches the dialog off.
 */
#include "ui/GemsUnlockedPanel.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"

#include <string>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(GemsUnlockedPanel, Component) {
    t.field("gemsText", &GemsUnlockedPanel::gemsText);
    t.field("gemsImage", &GemsUnlockedPanel::gemsImage);
    t.field("gems1", &GemsUnlockedPanel::gems1);
    t.field("gems2", &GemsUnlockedPanel::gems2);
    t.field("gems3", &GemsUnlockedPanel::gems3);
    t.field("gems4", &GemsUnlockedPanel::gems4);
    t.field("gems5", &GemsUnlockedPanel::gems5);
    t.field("gems6", &GemsUnlockedPanel::gems6);
    t.field("audioSource", &GemsUnlockedPanel::audioSource);
    t.operation("Display", &GemsUnlockedPanel::Display);
    t.operation("CloseButtonPressed", &GemsUnlockedPanel::CloseButtonPressed);
    t.operation("DeactivateObject", &GemsUnlockedPanel::DeactivateObject);
}

void GemsUnlockedPanel::awake() {
    // A source already set is kept; the one on this object is the fallback.
    if (!audioSource) audioSource = getComponent<AudioSource>();
}

// Each limit belongs to the smaller heap: 100 gives 1, 101 gives 2, 3000 gives 5 and 3001 gives 6.
// Zero and negative amounts give 1.
int GemsUnlockedPanel::heapFor(int gemsCount) {
    if (gemsCount <= 100) return 1;
    if (gemsCount <= 300) return 2;
    if (gemsCount <= 600) return 3;
    if (gemsCount <= 1500) return 4;
    if (gemsCount <= 3000) return 5;
    return 6;
}

void GemsUnlockedPanel::Display(int gemsCount) {
    if (gemsText) gemsText->setText(std::to_string(gemsCount));
    const AssetRef<Sprite>* heaps[] = {&gems1, &gems2, &gems3, &gems4, &gems5, &gems6};
    // heapFor returns 1 to 6 and the array counts from 0, so the two must change together. The
    // daily 10 gems give heap 1, index 0, gems1.
    const AssetRef<Sprite>& heap = *heaps[heapFor(gemsCount) - 1];
    // When no sprite is set for this heap, the image keeps the one it had.
    if (gemsImage && heap) gemsImage->setSprite(heap.get());
}

void GemsUnlockedPanel::CloseButtonPressed() {
    if (GameManager::instance && GameManager::instance->IsSoundEnabled && audioSource) audioSource->play();
}

void GemsUnlockedPanel::DeactivateObject() { object().setActive(false); }

}  // namespace gemhop
