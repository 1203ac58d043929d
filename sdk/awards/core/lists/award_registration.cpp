#include "sdk/awards/core/lists/award_registration.h"

namespace Quillfern::Awards {

using DataModels::AbstractAwardModel;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using DataTypes::AwardState;
using DataTypes::AwardType;

namespace {

template <typename T>
T* FindById(std::optional<std::vector<T>>& awards, std::uint32_t awardId) {
    if (!awards) return nullptr;
    for (T& award : *awards) {
        if (award.AwardId() == awardId) return &award;
    }
    return nullptr;
}

std::size_t CountOf(const std::optional<AwardParams>& params) {
    return params ? params->size() : 0;
}

// The fields every new award record takes from its claim.
void FillNew(AbstractAwardModel& award, AwardType type, std::uint32_t awardId, std::uint64_t awardTime,
             AwardState state, bool isSyncRequired, bool isWatched) {
    award.SetType(type);
    award.SetAwardId(awardId);
    award.SetReceivedTimestamp(awardTime);
    award.SetState(state);
    award.SetIsSyncRequired(isSyncRequired);
    award.SetIsWatched(isWatched);
}

}  // namespace

AwardChallengeModel* AwardRegistration::FindChallengeAward(AwardsDataModel& data, std::uint32_t awardId) {
    return FindById(data.ChallengeModels, awardId);
}

AwardEventModel* AwardRegistration::FindEventAward(AwardsDataModel& data, std::uint32_t awardId) {
    return FindById(data.EventModels, awardId);
}

std::optional<StoredAwardRef> AwardRegistration::ClaimAwardInternal(AwardsDataModel& data, std::uint32_t awardId,
                                                                    AwardType type, bool isSyncRequired,
                                                                    std::uint64_t awardTime, bool isWatched,
                                                                    const std::optional<AwardParams>& params) {
    switch (type) {
        case AwardType::Event: {
            auto& events = data.EventModels ? *data.EventModels : data.EventModels.emplace();
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (events[i].AwardId() != awardId) continue;
                if (CountOf(params) <= CountOf(events[i].AdditionalParams)) return std::nullopt;
                events[i].AdditionalParams = params;
                return StoredAwardRef{AwardType::Event, i};
            }
            AwardEventModel award;
            FillNew(award, AwardType::Event, awardId, awardTime, AwardState::Accepted, isSyncRequired, isWatched);
            award.AdditionalParams = params ? *params : AwardParams{};
            events.push_back(std::move(award));
            return StoredAwardRef{AwardType::Event, events.size() - 1};
        }
        case AwardType::Challenge: {
            auto& cups = data.ChallengeModels ? *data.ChallengeModels : data.ChallengeModels.emplace();
            if (FindById(data.ChallengeModels, awardId)) return std::nullopt;
            AwardChallengeModel award;
            FillNew(award, AwardType::Challenge, awardId, awardTime, AwardState::Locked, isSyncRequired, isWatched);
            cups.push_back(award);
            return StoredAwardRef{AwardType::Challenge, cups.size() - 1};
        }
        default:
            return std::nullopt;
    }
}

AbstractAwardModel& AwardRegistration::Resolve(AwardsDataModel& data, const StoredAwardRef& ref) {
    if (ref.Type == AwardType::Challenge) return data.ChallengeModels->at(ref.Index);
    return data.EventModels->at(ref.Index);
}

bool AwardRegistration::SetChallengeAwardValuesInternal(AwardChallengeModel* award, int current, int required,
                                                        bool disableWatchedFlag, std::uint64_t now) {
    if (!award) return false;
    const bool accepted = award->State() == AwardState::Accepted;
    const bool storedComplete = award->RequiredValue == award->CurrentValue;
    if (accepted && storedComplete) return false;
    if (current != required || accepted) {
        award->RequiredValue = required;
        award->CurrentValue = current;
        return true;
    }
    award->SetState(AwardState::Accepted);
    award->SetReceivedTimestamp(now);
    award->SetIsSyncRequired(true);
    award->SetIsWatched(disableWatchedFlag || storedComplete);
    award->RequiredValue = current;
    award->CurrentValue = current;
    return true;
}

bool AwardRegistration::ClearAcknowledged(const std::map<std::uint32_t, AbstractAwardModel*>& stored,
                                          const std::vector<std::uint32_t>& acknowledgedIds) {
    bool cleared = false;
    for (const std::uint32_t id : acknowledgedIds) {
        const auto it = stored.find(id);
        if (it == stored.end() || !it->second) continue;
        it->second->SetIsSyncRequired(false);
        cleared = true;
    }
    return cleared;
}

}  // namespace Quillfern::Awards
