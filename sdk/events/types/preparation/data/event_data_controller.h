/*
 * Gives typed access to one event's saved record, with two ways of saving. Plain fields go through
 * SetAndSaveIfChanged and write the file only when the value differs, while the flags share one
 * 64-bit word and go through SetAdditionalFlags, which writes on each call. The balance index
 * steers the level methods, so it must be set before progress is read or written for that balance.
 */
#pragma once
// EventDataController: one preparation event's state and level progress,
// the file named after the event id in the folder "events". Level progress
// of the base balance (balance index 0) lives in the record's own fields,
// that of any other balance index in its variant progress entry.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/events/types/preparation/data/event_preparation_lazy_data_wrapper.h"
#include "sdk/events/types/preparation/data/per_event_controllers.h"
#include "sdk/events/types/preparation/records/event_persistant_data.h"

namespace Quillfern::Event::Preparation {

// A change made through the reference from GetVariantProgress reaches the file only with a later
// Save. The base class makes one when the play session may stop or has stopped, provided an app
// controller existed at Initialize.
class EventDataController final : public EventPreparationLazyDataWrapper<EventPersistantData> {
public:
    using Registry = PerEventControllers<EventDataController>;
    static std::shared_ptr<EventDataController> GetOrCreateController(LocalData::LocalStorage& storage,
                                                                      std::uint32_t eventId) {
        return Registry::GetOrCreate(storage, eventId);
    }
    // Static, so the folder can be asked for without a controller.
    static std::string Directory() { return PreparationDataPaths::EventsDirectory(); }

    // Fields; setters save when the value changes.
    [[nodiscard]] PreparationEventState State() { return Data().state; }
    void SetState(PreparationEventState v) { SetAndSaveIfChanged(Data().state, v); }
    [[nodiscard]] std::uint32_t StartTime() { return Data().startTime; }
    void SetStartTime(std::uint32_t v) { SetAndSaveIfChanged(Data().startTime, v); }
    [[nodiscard]] std::uint32_t FinishTime() { return Data().finishTime; }
    void SetFinishTime(std::uint32_t v) { SetAndSaveIfChanged(Data().finishTime, v); }
    [[nodiscard]] std::uint32_t ContentSegment() { return Data().contentSegment; }
    // Leaves the IsSegmentSet flag as it is; SetSegmentSet is a separate call with its own save.
    void SetContentSegment(std::uint32_t v) { SetAndSaveIfChanged(Data().contentSegment, v); }
    [[nodiscard]] std::uint32_t OnboardingValue() { return Data().onboardingValue; }
    void SetOnboardingValue(std::uint32_t v) { SetAndSaveIfChanged(Data().onboardingValue, v); }
    [[nodiscard]] std::uint32_t VariantIndex() { return Data().variantIndex; }
    void SetVariantIndex(std::uint32_t v) { SetAndSaveIfChanged(Data().variantIndex, v); }
    [[nodiscard]] std::uint32_t BalanceIndex() { return Data().balanceIndex; }
    // Redirects the level methods without moving any progress. After a change from 0 to 2,
    // SetCurrentLevel writes entry 2, made on first use, and the base fields keep their values for
    // a return to 0.
    void SetBalanceIndex(std::uint32_t v) { SetAndSaveIfChanged(Data().balanceIndex, v); }
    [[nodiscard]] bool IsBannerShown() { return Data().isBannerShown; }
    void SetBannerShown(bool v) { SetAndSaveIfChanged(Data().isBannerShown, v); }
    [[nodiscard]] bool NeedSkipFinishPopup() { return Data().needSkipFinishPopup; }
    void SetNeedSkipFinishPopup(bool v) { SetAndSaveIfChanged(Data().needSkipFinishPopup, v); }
    [[nodiscard]] bool IsEventScreenShown() { return Data().isEventScreenShown; }
    void SetEventScreenShown(bool v) { SetAndSaveIfChanged(Data().isEventScreenShown, v); }

    // Raw flags; setting always saves, and so does every flag setter.
    [[nodiscard]] std::uint64_t AdditionalFlags() { return Data().additionalFlags; }
    // Replaces the whole word, so a caller that wants to keep the other flags has to pass them in
    // as well; SetFlag does this.
    void SetAdditionalFlags(std::uint64_t flags) {
        Data().additionalFlags = flags;
        Save();
    }
    // Tests a single bit: with flags 5, a flag of value 4 gives 5 & 4 = 4 and so true, while a
    // flag of value 2 gives 0 and so false.
    [[nodiscard]] bool HasFlag(PreparationEventFlags flag) {
        return (AdditionalFlags() & static_cast<std::uint64_t>(flag)) != 0;
    }
    // Reads the word, changes one bit and stores it back. With flags 5 and a flag of value 4, off
    // gives 1 and on gives 5 again, which is still written to the file.
    void SetFlag(PreparationEventFlags flag, bool on) { SetAdditionalFlags(WithFlag(AdditionalFlags(), flag, on)); }
    [[nodiscard]] bool NeedWidgetAnimation() { return HasFlag(PreparationEventFlags::NeedWidgetAnimation); }
    void SetNeedWidgetAnimation(bool on) { SetFlag(PreparationEventFlags::NeedWidgetAnimation, on); }
    [[nodiscard]] bool IsWidgetCompleted() { return HasFlag(PreparationEventFlags::IsWidgetCompleted); }
    void SetWidgetCompleted(bool on) { SetFlag(PreparationEventFlags::IsWidgetCompleted, on); }
    [[nodiscard]] bool NeedBadgeOnWidget() { return HasFlag(PreparationEventFlags::NeedBadgeOnWidget); }
    void SetNeedBadgeOnWidget(bool on) { SetFlag(PreparationEventFlags::NeedBadgeOnWidget, on); }
    [[nodiscard]] bool IsWin() { return HasFlag(PreparationEventFlags::IsWin); }
    void SetWin(bool on) { SetFlag(PreparationEventFlags::IsWin, on); }
    [[nodiscard]] bool IsBannerHidden() { return HasFlag(PreparationEventFlags::IsBannerHidden); }
    void SetBannerHidden(bool on) { SetFlag(PreparationEventFlags::IsBannerHidden, on); }
    [[nodiscard]] bool IsWidgetShown() { return HasFlag(PreparationEventFlags::IsWidgetShown); }
    void SetWidgetShown(bool on) { SetFlag(PreparationEventFlags::IsWidgetShown, on); }
    [[nodiscard]] bool IsSegmentSet() { return HasFlag(PreparationEventFlags::IsSegmentSet); }
    void SetSegmentSet(bool on) { SetFlag(PreparationEventFlags::IsSegmentSet, on); }
    [[nodiscard]] bool IsAvatarPromotionPopupShown() {
        return HasFlag(PreparationEventFlags::IsAvatarPromotionPopupShown);
    }
    void SetAvatarPromotionPopupShown(bool on) { SetFlag(PreparationEventFlags::IsAvatarPromotionPopupShown, on); }
    [[nodiscard]] bool IsAvatarRewardPopupShown() { return HasFlag(PreparationEventFlags::IsAvatarRewardPopupShown); }
    void SetAvatarRewardPopupShown(bool on) { SetFlag(PreparationEventFlags::IsAvatarRewardPopupShown, on); }
    [[nodiscard]] bool IsPromoPopupShown() { return HasFlag(PreparationEventFlags::IsPromoPopupShown); }
    void SetPromoPopupShown(bool on) { SetFlag(PreparationEventFlags::IsPromoPopupShown, on); }

    // From the variant progress when the balance index is not 0.
    [[nodiscard]] std::string CurrentLevelId();
    // Although a getter, this can write the file: for a balance index other than 0 it goes through
    // GetVariantProgress, which makes and saves a missing entry.
    [[nodiscard]] float CurrentLevelProgress();
    // The entry of the current balance index, made and saved when missing.
    EventVariantProgressPersistantData& GetVariantProgress();

    // The balance is looked at only for balance index 0 while the stored index is -1. It may be
    // null or without levels; then index 0 is stored with an empty id and progress 0.
    int GetCurrentLevelIndex(const SegmentBalance* segmentBalance);
    // Replaces index, id and progress together, so that they describe the same level. The last
    // awarded level is not touched.
    void SetCurrentLevel(int index, const std::string& id, float progress);
    // Can return -1, for instance when no awarded level id is stored; callers must allow for it
    // before using the result as a position.
    int GetLastAwardedLevelIndex(const SegmentBalance* segmentBalance);
    void SetLastAwardedLevel(int index, const std::string& id);

protected:
    // Runs on a new record, after a read and before each save, so it must fill only what is absent
    // and leave present progress alone.
    void ValidateData(EventPersistantData& data) override;
};

}  // namespace Quillfern::Event::Preparation
