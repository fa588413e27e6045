#pragma once
// CopyItem: the credits' copyright line; a press opens the maker's web site.
#include "engine/Connection.h"
#include "screens/AboutItem.h"

class CopyItem : public AboutItem {
public:
    void OnClick();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};
