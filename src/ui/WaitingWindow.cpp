/*
 * Takes the message widget from the template on top of the centred window's fields; without one,
 * SetMessage does nothing.
 */
#include "ui/WaitingWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(WaitingWindow);

void WaitingWindow::LoadFields(const engine::TemplateFields& f) {
    CenterWindow::LoadFields(f);
    if (auto* t = f.Get<engine::Text>("message")) message = t;
}

void WaitingWindow::SetMessage(const std::string& text) {
    if (auto* t = message.get()) t->SetText(text);
}
