/*
 * Passes an item's cancel and selection on to its drop-down, if that is still there.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnCancel(BaseEventData&) {
    if (Dropdown* d = owner.get()) d->Hide();
}

void DropdownItem::OnSelect(BaseEventData& e) {
    Button::OnSelect(e);
    if (Dropdown* d = owner.get()) d->ScrollToItem(index);
}

}  // namespace engine
