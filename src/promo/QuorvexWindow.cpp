/*
 * Hands OnTryAgainButtonClick to the QuorvexList on the same object, and does nothing without one.
 */
#include "promo/QuorvexWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "promo/QuorvexList.h"

TIBERON_COMPONENT(QuorvexWindow);

void QuorvexWindow::OnTryAgainButtonClick() {
    if (auto* list = gameObject()->GetComponent<QuorvexList>()) list->OnTryAgainButtonClick();
}
