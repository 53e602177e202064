/*
 * Puts a message on a label and blanks it after ShowSeconds. Every Show or Clear moves ticket_ on,
 * so a HideLater still waiting for an older message finds another number and leaves the newer text
 * alone.
 */
#include "game/menus/ShopMessageLine.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void ShopMessageLine::Start() {
    // A message shown before Start ran has already raised ticket_, so it is kept.
    if (MessageText && ticket_ == 0) MessageText->text.clear();
}

void ShopMessageLine::Show(const std::string& text, bool refused) {
    if (!MessageText) return;
    MessageText->text = text;
    MessageText->color = refused ? RefusedColor : InfoColor;
    engine::Debug::Log("Shop: " + text);
    ++ticket_;
    // On an inactive object no timer starts, and the text stays until the next Show or Clear.
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideLater(ticket_));
}

void ShopMessageLine::Clear() {
    ++ticket_;
    if (MessageText) MessageText->text.clear();
}

std::string ShopMessageLine::Shown() const {
    return MessageText ? MessageText->text : std::string();
}

engine::Routine ShopMessageLine::HideLater(int ticket) {
    co_await engine::WaitForSecondsRealtime{ShowSeconds};
    if (ticket == ticket_ && MessageText) MessageText->text.clear();
}
