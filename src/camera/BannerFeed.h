#pragma once
// BannerFeed: keeps a layout piece told about the banner ad: on Connect it subscribes to the ads
// manager's banner events (once, however often it is called) and passes on the current state,
// and after that every show and hide, as (shown, height in canvas units). The subscriptions go
// with the feed.
#include <functional>

#include "engine/Connection.h"

class BannerFeed {
public:
    using Setter = std::function<void(bool shown, float height)>;

    void Connect(Setter set);
    void Disconnect() {
        connections_.DisconnectAll();
        connected_ = false;
    }

private:
    engine::ConnectionGroup connections_;
    bool connected_ = false;
};
