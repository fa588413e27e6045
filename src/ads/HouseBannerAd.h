#pragma once
// HouseBannerAd: a house banner: full width at the bottom, 50 dp high, drawn over everything
// and taking presses only inside itself. Once loaded it asks for a new creative every 60 s with
// the request it was loaded with; a refresh that is not filled keeps the current one.
#include <memory>
#include <string>

#include "ads/BannerAd.h"
#include "ads/HouseAdsSdk.h"
#include "engine/Ref.h"

class HouseAdView;

class HouseBannerAd : public BannerAd {
public:
    HouseBannerAd(HouseAdsSdk& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}
    ~HouseBannerAd() override;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    int heightInPixels() const override;

    bool loaded() const { return loaded_; }
    bool visible() const;
    HouseAdView* view() const { return view_.get(); }
    int requests() const { return requests_; }

private:
    void Request();
    void Answer(const HouseAdsSdk::LoadAnswer& answer, const std::string& creative);

    HouseAdsSdk& sdk_;
    std::string unitId_;
    AdRequest request_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool loading_ = false;
    bool loaded_ = false;
    bool hidden_ = false;
    int requests_ = 0;
    engine::Ref<HouseAdView> view_;
};
