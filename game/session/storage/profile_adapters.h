#pragma once
// The session's views of the player profile (game/save): the player's
// settings and customization, and the lifetime counters of the analytics
// record. The counters are read from the record when the view is made; the
// session changes them in memory and Save writes them back into the record
// and stores it.

#include "game/save/player_profile.h"
#include "game/session/ports/player_profile.h"

namespace Harrowdeck::Session {

class ProfileSettings final : public IPlayerSettings {
public:
    explicit ProfileSettings(Core::Data::PlayerProfile& profile) : _profile(profile) {}

    [[nodiscard]] DrawMode CurrentDrawMode() const override { return _profile.Settings.CurrentDrawMode(); }
    [[nodiscard]] SuitsMode CurrentSuitsMode() const override { return _profile.Settings.SuitsMode(); }
    [[nodiscard]] bool LeftHand() const override { return _profile.Settings.LeftHand(); }
    [[nodiscard]] std::int32_t CardFaceNumber() const override {
        return static_cast<std::int32_t>(_profile.Customization.CardStyle());
    }
    [[nodiscard]] std::int32_t CardBackNumber() const override {
        return static_cast<std::int32_t>(_profile.Customization.CardBackStyle());
    }
    [[nodiscard]] std::int32_t BackgroundNumber() const override {
        return static_cast<std::int32_t>(_profile.Customization.BackgroundStyle());
    }

private:
    Core::Data::PlayerProfile& _profile;
};

class ProfileAnalyticsRecord final : public IPlayerAnalyticsRecord {
public:
    explicit ProfileAnalyticsRecord(Core::Data::PlayerProfile& profile);

    [[nodiscard]] AnalyticsCounters& Data() override { return _counters; }
    void Save() override;

private:
    Core::Data::PlayerAnalyticsWrapper& _record;
    AnalyticsCounters _counters;
};

}  // namespace Harrowdeck::Session
