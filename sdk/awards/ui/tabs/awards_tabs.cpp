/*
 * Fills the trophy lists for two tabs, one of monthly challenge cups and one of event medals. On a
 * new show each tab runs SetupScroller, whose content step clears Items, applies the layout
 * settings, adds one section per year and ends with UpdateScroll. The scroller then comes back
 * through GetSpecificRowView and FillSpecificData for the award rows. The cups tab first reduces
 * its awards to months with CreateSections, while the medals tab takes the manager's grouping by
 * year as it is.
 */
#include "sdk/awards/ui/tabs/awards_tabs.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards {

namespace {

// Accepts a value only when the whole text is a number in int range: "7" and "07" give 7, while
// "7a", " 7", an empty text and an overflowing number give nullopt.
std::optional<int> ParseInt(const std::map<std::string, std::string>& params, const char* key) {
    const auto found = params.find(key);
    if (found == params.end()) return std::nullopt;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null for an entry of another kind or an unset template, which GetItemReference turns into an
// exception. The pointer is not owning, so the template must keep the component alive.
template <typename Row, typename Data>
const AScrollerRowItem* SpecificRow(const std::vector<AwardsTabItem>& items, int index,
                                    const std::shared_ptr<const Engine::GameObject>& rowTemplate) {
    if (!std::holds_alternative<Data>(items.at(static_cast<std::size_t>(index))) || !rowTemplate) return nullptr;
    return rowTemplate->GetComponent<Row>().get();
}

}  // namespace

// --- cups ------------------------------------------------------------------------

int AwardsTabChallenges::AwardTabChallengeMonth::CompareTo(const AwardTabChallengeMonth* other) const {
    if (!other) return 1;
    return Year != other->Year ? Year - other->Year : Month - other->Month;
}

bool AwardsTabChallenges::OnShow() {
    const bool shown = AwardsTabAbstract::OnShow();
    // The base call has already run Init, so the manager is current here. A repeated OnShow
    // without a hide returns false and keeps the rows.
    if (shown) SetupScroller();
    return shown;
}

// Stricter than the base rule: cups need both a collected award and the downloaded catalog, and
// otherwise the retry row appears. This tab never chooses the empty row here.
void AwardsTabChallenges::SetupScroller() {
    if (HasCollectedAwards() && _manager && _manager->IsCatalogDownloaded()) {
        if (Scroller()) Scroller()->SetEnabled(true);
        SetupScrollerContent();
    } else {
        SetRetryScrollContent();
        if (Scroller()) Scroller()->SetEnabled(false);
    }
}

bool AwardsTabChallenges::HasCollectedAwards() {
    return _manager && _manager->HasCollectedDailyChallengesAwards();
}

// Each month points at its award and catalog entry without owning them, so the sections must not
// outlive either.
std::vector<AwardsTabChallenges::AwardTabChallengeSection> AwardsTabChallenges::CreateSections() const {
    std::vector<AwardTabChallengeSection> sections;
    if (!_manager || !_catalog) return sections;
    std::map<std::string, AwardTabChallengeMonth> byKey;
    std::vector<std::string> order;  // keys in the order of adding
    // The greater comparison puts the newest year first, and the sections follow that order.
    std::set<int, std::greater<int>> years;
    for (auto* award : _manager->GetChallengesAwards()) {
        const auto* entry = _catalog->ProvideResponseAwardModel(award->AwardId());
        if (!entry || !entry->meta || !entry->meta->uiParams || entry->meta->uiParams->empty()) continue;
        const auto& params = *entry->meta->uiParams;
        const auto month = ParseInt(params, Constants::DcMonth);
        const auto year = ParseInt(params, Constants::DcYear);
        if (!month || !year) continue;
        // Both lookups succeed, since ParseInt has already found the two keys. Month "3" and year
        // "2024" make "32024".
        const std::string key = params.at(Constants::DcMonth) + params.at(Constants::DcYear);
        if (const auto taken = byKey.find(key); taken != byKey.end()) {
            // A later award takes over the month when it is Accepted or has a higher CurrentValue.
            // With 5 then 8 the 8 stays; with 8 then 5 the 8 stays unless the 5 is Accepted. On a
            // tie without Accepted the first one stays.
            if (award->State() == DataTypes::AwardState::Accepted ||
                taken->second.AwardChallenge->CurrentValue < award->CurrentValue) {
                byKey.erase(taken);
                order.erase(std::find(order.begin(), order.end(), key));
            }
        }
        // True for a new month and also after the erase above, so one path serves both. The key
        // leaves and joins the map and the order list together, which keeps the lookup by key
        // below from throwing.
        if (!byKey.contains(key)) {
            byKey.emplace(key, AwardTabChallengeMonth{*month, *year, award, &*entry->meta});
            order.push_back(key);
        }
        years.insert(*year);
    }
    for (const int year : years) {
        AwardTabChallengeSection section{year, {}};
        for (const auto& key : order) {
            const auto& month = byKey.at(key);
            if (month.Year == year) section.AwardTabChallengeMonths.push_back(month);
        }
        std::stable_sort(section.AwardTabChallengeMonths.begin(), section.AwardTabChallengeMonths.end(),
                         [](const auto& a, const auto& b) { return a.Month > b.Month; });
        sections.push_back(std::move(section));
    }
    return sections;
}

void AwardsTabChallenges::SetupScrollerContent() {
    // Clearing comes first because AddSection tests for an empty list: the first section gets the
    // opening space of 16, later ones 24 by default. The count must be set before any section is
    // added, so 7 months at 3 in a row make rows of 3, 3 and 1.
    Items.clear();
    ApplyCountInRow();
    ApplyHeaderOffsets();
    for (const auto& section : CreateSections()) {
        auto months = section.AwardTabChallengeMonths;
        // The question is put to b about a, so the later month comes first: 12, 7, 3.
        std::stable_sort(months.begin(), months.end(),
                         [](const auto& a, const auto& b) { return b.CompareTo(&a) < 0; });
        const std::string header = HeaderText(section.Year);
        AddSection(&header, months, [this](const std::vector<AwardTabChallengeMonth>& row) {
            ChallengeRowData data;
            for (const auto& month : row) data.Awards.push_back(month.AwardChallenge);
            // The last row of a section may hold fewer awards than this, so the full count travels
            // with the data.
            data.CountInRow = CountInRow;
            return data;
        });
    }
    AddSpace(IsInnerMode ? 8 : 24);
    AddBottomSafeArea();
    // Comes last, once the closing spaces are in Items and GetCount covers them.
    UpdateScroll();
}

const AScrollerRowItem* AwardsTabChallenges::GetSpecificRowView(int dataIndex) {
    return SpecificRow<ChallengeRowView, ChallengeRowData>(Items, dataIndex, RowTemplate);
}

void AwardsTabChallenges::FillSpecificData(AScrollerRowItem& item, int dataIndex) {
    const auto* data = std::get_if<ChallengeRowData>(&Items.at(static_cast<std::size_t>(dataIndex)));
    // The width is read at each fill, so a row filled after a resize gets the current one.
    if (auto* row = dynamic_cast<ChallengeRowView*>(&item); row && data)
        row->SetData(*data, Width(), Offsets, CellSpace);
}

// --- medals ------------------------------------------------------------------------

bool AwardsTabEvents::OnShow() {
    const bool shown = AwardsTabAbstract::OnShow();
    if (shown) SetupScroller();
    return shown;
}

bool AwardsTabEvents::HasCollectedAwards() {
    return _manager && _manager->HasCollectedEventAwards();
}

// Uses the base SetupScroller, so this tab can also show the empty row. Without a manager only the
// closing spaces are added.
void AwardsTabEvents::SetupScrollerContent() {
    Items.clear();
    ApplyCountInRow();
    ApplyHeaderOffsets();
    if (_manager) {
        // Years and the awards within them keep the order the manager gives; nothing is sorted
        // here.
        for (const auto& [year, awards] : _manager->GetCollectedEventAwardsByYears()) {
            const std::string header = HeaderText(year);
            AddSection(&header, awards, [this](const std::vector<DataModels::AwardEventModel*>& row) {
                EventRowData data;
                data.Awards = row;
                data.CountInRow = CountInRow;
                return data;
            });
        }
    }
    AddSpace(24);
    AddBottomSafeArea();
    UpdateScroll();
}

const AScrollerRowItem* AwardsTabEvents::GetSpecificRowView(int dataIndex) {
    return SpecificRow<EventRowView, EventRowData>(Items, dataIndex, RowTemplate);
}

// Does nothing unless both the entry and the row object are of the event kind.
void AwardsTabEvents::FillSpecificData(AScrollerRowItem& item, int dataIndex) {
    const auto* data = std::get_if<EventRowData>(&Items.at(static_cast<std::size_t>(dataIndex)));
    if (auto* row = dynamic_cast<EventRowView*>(&item); row && data) row->SetData(*data, Width(), Offsets, CellSpace);
}

}  // namespace Quillfern::Awards
