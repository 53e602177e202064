#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class Dropdown;

// One option of an open drop-down list: choosing it sets the drop-down's value; cancel closes the
// list; being selected scrolls it into view.
class DropdownItem : public Button, public ICancelHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;

    void OnCancel(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
};

}  // namespace engine
