#pragma once
// The two tabs: the monthly cups of the daily challenge grouped by year
// (December down to January), and the event medals grouped by the year
// they were received in, newest first.

#include <memory>
#include <vector>

#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/awards/ui/tabs/awards_tab_abstract.h"

namespace Quillfern::Awards {

class AwardsTabChallenges : public AwardsTabAbstract {
public:
    struct AwardTabChallengeMonth {
        int Month = 0;
        int Year = 0;
        DataModels::AwardChallengeModel* AwardChallenge = nullptr;
        const AwardsSystem::RequestsModels::AwardsCatalogAwardMetaModel* Meta = nullptr;
        // The year difference, else the month difference; 1 against none.
        [[nodiscard]] int CompareTo(const AwardTabChallengeMonth* other) const;
    };
    struct AwardTabChallengeSection {
        int Year = 0;
        std::vector<AwardTabChallengeMonth> AwardTabChallengeMonths;
    };

    std::shared_ptr<const Engine::GameObject> RowTemplate;

    bool OnShow() override;
    void SetupScroller() override;
    [[nodiscard]] bool HasCollectedAwards() override;
    void SetupScrollerContent() override;
    // One cup per month: an Accepted cup, else the higher current value, else the earlier.
    [[nodiscard]] std::vector<AwardTabChallengeSection> CreateSections() const;

protected:
    [[nodiscard]] const AScrollerRowItem* GetSpecificRowView(int dataIndex) override;
    void FillSpecificData(AScrollerRowItem& item, int dataIndex) override;
    int FinishSectionBeforeNew() override { return 16; }
    int BetweenRows() override { return 30; }
};

class AwardsTabEvents : public AwardsTabAbstract {
public:
    std::shared_ptr<const Engine::GameObject> RowTemplate;

    bool OnShow() override;
    [[nodiscard]] bool HasCollectedAwards() override;
    void SetupScrollerContent() override;

protected:
    [[nodiscard]] const AScrollerRowItem* GetSpecificRowView(int dataIndex) override;
    void FillSpecificData(AScrollerRowItem& item, int dataIndex) override;
    int BetweenRows() override { return 24; }
};

}  // namespace Quillfern::Awards
