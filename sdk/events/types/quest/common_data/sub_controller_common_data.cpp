/*
 * Keeps the quest's event metas in three vectors spread over two stored records, `_common` and
 * `_finish`, and moves entries between them by event id. Initialize has to run first, since the
 * methods that reach the lists or flags dereference those two providers without a check. Lists
 * change in memory and are then written by SaveCommon or SaveFinished, so a move across the two
 * records takes two saves. Metas handed out by pointer or reference point into the vectors and go
 * stale when entries are added or erased.
 */
#include "sdk/events/types/quest/common_data/sub_controller_common_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "sdk/core/app/application_utils.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using MetaList = std::vector<BramblerunEventMetaData>;

// An event without Meta gets id 0, so such events all look alike to the lookups here and match a
// stored meta whose EventId is 0.
std::uint32_t IdOf(const Core::MasterConfigEvent& config) {
    return config.Meta.has_value() ? config.Meta->EventId : 0U;
}

MetaList::iterator Find(MetaList& list, std::uint32_t eventId) {
    return std::find_if(list.begin(), list.end(),
                        [eventId](const BramblerunEventMetaData& m) { return m.EventId == eventId; });
}

// Removes the first meta of the event; true when there was one.
bool Take(MetaList& list, std::uint32_t eventId, std::optional<BramblerunEventMetaData>* taken = nullptr) {
    const auto found = Find(list, eventId);
    if (found == list.end()) {
        return false;
    }
    // The move has to come before the erase, which destroys or overwrites the element `found`
    // points to.
    if (taken != nullptr) {
        *taken = std::move(*found);
    }
    list.erase(found);
    return true;
}

// Hands one old plain file to the storage's migration, with the same name and folder as its
// target. The storage keeps its own copies under suffixed names such as "77_back00", so they do
// not clash with the plain name. Nothing happens when no regular file is there; with the
// error_code overload a failed check counts as no file instead of throwing.
void TryMigrateFile(LocalData::LocalStorage& storage, const std::string& moduleDirectory, const char* name) {
    const std::string old = (std::filesystem::path(moduleDirectory) / name).string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(old, error)) {
        return;
    }
    LocalData::MigrationInfo info;
    info.TargetFileName = name;
    info.TargetDirectory = moduleDirectory;
    info.FullPathsFromEarlyToLate = std::vector<std::string>{old};
    storage.Migration().TryMigrate(info);
}

}  // namespace

const std::map<std::string, std::string>& Versions::MinCompatible() {
    // Built on the first call and shared afterwards, so references and iterators into the table
    // outlive the call.
    static const std::map<std::string, std::string> table{
        {"1.3.0", "1.3.0"}, {"1.4.3", "1.4.3"}, {"1.5.0", "1.5.0"}, {"1.5.1", "1.5.0"}};
    return table;
}

// The marker is put down before the files are adopted, and its presence ends the call at once.
// When it cannot be made, the failure is reported and both files are still tried; a later start
// that finds no marker goes through the same steps again.
void SubControllerCommonData::DoMigrationToLocalStorage(LocalData::LocalStorage& storage,
                                                        const std::string& moduleDirectory) {
    const auto marker = std::filesystem::path(moduleDirectory) / Constants::Path::MigrationMarker;
    // Anything at the marker's name counts, a link too: a link is not
    // followed, so a planted one cannot have the marker made outside.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(marker, error))) {
        return;
    }
    try {
        std::filesystem::create_directories(moduleDirectory);
        // O_EXCL together with O_CREAT makes the open fail when the name already exists, so
        // something that appeared after the check above is not reused as the marker.
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            throw std::runtime_error("cannot create " + marker.string() + ": " + std::strerror(errno));
        }
        ::close(fd);
    } catch (const std::exception& e) {
        BramblerunAnalytics::HandledException(Constants::Path::MigrationMarker, "",
                                              BramblerunAnalytics::MessageSubstring(e.what()),
                                              Core::ExceptionReason::write_exception);
    }
    TryMigrateFile(storage, moduleDirectory, Constants::Path::CommonDataPath);
    TryMigrateFile(storage, moduleDirectory, Constants::Path::FinishDataPath);
}

void SubControllerCommonData::Initialize(LocalData::LocalStorage& storage, const std::string& moduleDirectory,
                                         bool& needClearConfig) {
    // Migration comes before the wrappers are made, so that the version read below is already that
    // of an adopted file.
    DoMigrationToLocalStorage(storage, moduleDirectory);
    _common = BramblerunCommonDataProvider::CreateWrapper(storage, moduleDirectory);
    _finish = BramblerunFinishDataProvider::CreateWrapper(storage, moduleDirectory);
    needClearConfig = false;
    const std::string stored = _common->Version();
    const std::string own = Constants::Common::Version;
    if (stored == own) {
        return;
    }
    const auto& table = Versions::MinCompatible();
    const auto row = table.find(own);
    // A module version with no row sets the flag without a comparison, and the `||` keeps
    // `row->second` from being read through the end iterator. With "1.8.0" as the module's version
    // and "1.5.1" stored, find returns end() and the flag becomes true.
    needClearConfig = row == table.end() || Quillfern::Core::ApplicationUtils::CompareVersions(stored, row->second) > 0;
    _common->SetVersion(own);
}

BramblerunEventMetaData* SubControllerCommonData::TryGetMetaData(const Core::MasterConfigEvent& config) {
    auto& cached = Cached();
    const auto found = Find(cached, IdOf(config));
    return found == cached.end() ? nullptr : &*found;
}

BramblerunEventMetaData* SubControllerCommonData::FindMetaData(std::uint32_t eventId) {
    for (auto* list : {&Cached(), &PreRemoved(), &Finished()}) {
        const auto found = Find(*list, eventId);
        if (found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

BramblerunEventMetaData& SubControllerCommonData::GetMetaData(const Core::MasterConfigEvent& config, bool& isNew) {
    if (auto* meta = TryGetMetaData(config)) {
        isNew = false;
        return *meta;
    }
    isNew = true;
    BramblerunEventMetaData meta;
    meta.EventId = IdOf(config);
    if (config.Meta.has_value()) {
        meta.AnalyticsId = config.Meta->AnalyticsId;
    }
    meta.GeneralState = static_cast<std::uint8_t>(BramblerunGeneralState::Idle);
    // PackagesData is filled in even when the configuration lists no packages, because a meta
    // without it keeps the whole record from being serialized. Update stays empty.
    meta.PackagesData.emplace();
    meta.PackagesData->Current = config.Packages;
    auto& cached = Cached();
    cached.push_back(std::move(meta));
    // A later append may reallocate the vector and leave this reference dangling, so callers
    // should finish with it before asking for another new event.
    return cached.back();
}

// Looks in the cached and pre-removed lists first and turns to the finished list only when both
// miss. `fully` tells only where the meta was found; the result still comes from that meta's flag
// and state. An id in none of the lists gives false with both outputs false.
bool SubControllerCommonData::IsFinished(const Core::MasterConfigEvent& config, bool& byRemove, bool& fully) {
    const std::uint32_t id = IdOf(config);
    byRemove = false;
    fully = false;
    const BramblerunEventMetaData* meta = nullptr;
    for (auto* list : {&Cached(), &PreRemoved()}) {
        const auto found = Find(*list, id);
        if (found != list->end()) {
            meta = &*found;
            break;
        }
    }
    if (meta == nullptr) {
        auto& finished = Finished();
        const auto found = Find(finished, id);
        if (found == finished.end()) {
            return false;
        }
        fully = true;
        meta = &*found;
    }
    return IsFinished(*meta, byRemove);
}

// Removal from the configuration counts as finished whatever the general state says.
bool SubControllerCommonData::IsFinished(const BramblerunEventMetaData& meta, bool& byRemove) {
    byRemove = meta.HasFlag(BramblerunEventFlags::RemovedFromConfig);
    return byRemove || BramblerunGeneralStateExt::IsFinished(meta.GeneralStateEnum());
}

// An id already in PreRemovedEvents keeps its older entry and the newer copy is dropped, so
// finishing twice leaves one. The meta is stored with the state and flags it was passed with;
// nothing is marked here.
void SubControllerCommonData::QuillFinishEvent(const BramblerunEventMetaData& meta) {
    const BramblerunEventMetaData copy = meta;  // `meta` may live in CachedEvents
    Take(Cached(), copy.EventId);
    auto& preRemoved = PreRemoved();
    if (Find(preRemoved, copy.EventId) == preRemoved.end()) {
        preRemoved.push_back(copy);
    }
    SaveCommon();
}

// Packages are gathered before the lists change, because PreRemovedEvents is empty afterwards. The
// order is by meta, with its current packages ahead of its updates.
void SubControllerCommonData::TerminateEvents(std::vector<Core::MasterConfigEventPackage>& trashPackages) {
    trashPackages.clear();
    auto& preRemoved = PreRemoved();
    for (const auto& meta : preRemoved) {
        if (!meta.PackagesData.has_value()) {
            continue;
        }
        if (meta.PackagesData->Current.has_value()) {
            trashPackages.insert(trashPackages.end(), meta.PackagesData->Current->begin(),
                                 meta.PackagesData->Current->end());
        }
        if (meta.PackagesData->Update.has_value()) {
            trashPackages.insert(trashPackages.end(), meta.PackagesData->Update->begin(),
                                 meta.PackagesData->Update->end());
        }
    }
    auto& finished = Finished();
    finished.insert(finished.end(), preRemoved.begin(), preRemoved.end());
    preRemoved.clear();
    // Saving the finished record first means that a stop between the two writes leaves the events
    // in both files, not in neither.
    SaveFinished();
    SaveCommon();
}

void SubControllerCommonData::TerminateEvent(const BramblerunEventMetaData& meta) {
    const BramblerunEventMetaData copy = meta;  // `meta` may live in one of the lists
    const bool fromCached = Take(Cached(), copy.EventId);
    const bool fromPreRemoved = Take(PreRemoved(), copy.EventId);
    Finished().push_back(copy);
    SaveFinished();
    // A meta that was in neither list has not changed the common record, so that write is skipped.
    if (fromCached || fromPreRemoved) {
        SaveCommon();
    }
}

void SubControllerCommonData::MarkRemoved(BramblerunEventMetaData& meta) {
    // Reported before the transformation, so the report sees the meta as it was while cached.
    BramblerunAnalytics::StateRemoved(meta);
    meta.TransformToFinished(true);
}

void SubControllerCommonData::SetRemoved(const std::vector<Core::MasterConfigEvent>* present) {
    if (present == nullptr) {
        SetRemovedAll();
        return;
    }
    auto& cached = Cached();
    // Holds the leaving metas until the scan ends; if it stays empty, nothing has changed and no
    // save is made.
    MetaList collected;
    for (auto it = cached.begin(); it != cached.end();) {
        const std::uint32_t id = it->EventId;
        const bool named = std::any_of(present->begin(), present->end(),
                                       [id](const Core::MasterConfigEvent& c) { return IdOf(c) == id; });
        if (named) {
            ++it;
            continue;
        }
        MarkRemoved(*it);
        collected.push_back(std::move(*it));
        // erase returns the position of the next element, so the iterator is not advanced again;
        // an extra step would skip a meta.
        it = cached.erase(it);
    }
    if (collected.empty()) {
        return;
    }
    auto& preRemoved = PreRemoved();
    preRemoved.insert(preRemoved.end(), collected.begin(), collected.end());
    SaveCommon();
}

void SubControllerCommonData::SetRemovedAll() {
    auto& cached = Cached();
    if (cached.empty()) {
        return;
    }
    for (auto& meta : cached) {
        MarkRemoved(meta);
    }
    auto& preRemoved = PreRemoved();
    preRemoved.insert(preRemoved.end(), cached.begin(), cached.end());
    cached.clear();
    SaveCommon();
}

// A cached meta is changed and saved only if it carries RemovedFromConfig. Otherwise the
// pre-removed list is tried before the finished one, and only the latter case needs both records
// written. An id found nowhere changes nothing.
void SubControllerCommonData::RestoreRemoved(const Core::MasterConfigEvent& config) {
    const std::uint32_t id = IdOf(config);
    if (auto* meta = TryGetMetaData(config)) {
        if (meta->HasFlag(BramblerunEventFlags::RemovedFromConfig)) {
            meta->TransformToActual();
            SaveCommon();
        }
        return;
    }
    std::optional<BramblerunEventMetaData> taken;
    if (Take(PreRemoved(), id, &taken)) {
        taken->TransformToActual();
        Cached().push_back(std::move(*taken));
        SaveCommon();
    } else if (Take(Finished(), id, &taken)) {
        taken->TransformToActual();
        Cached().push_back(std::move(*taken));
        SaveFinished();
        SaveCommon();
    }
}

void SubControllerCommonData::SaveCommon() {
    _common->SaveData();
}
void SubControllerCommonData::SaveFinished() {
    _finish->SaveData();
}

BramblerunCommonFlags SubControllerCommonData::FlagsEnum() {
    return static_cast<BramblerunCommonFlags>(_common->Data().Flags);
}

// Replaces the whole value: to add one flag, combine it with FlagsEnum() first, or the others are
// lost.
void SubControllerCommonData::SetFlagsEnum(BramblerunCommonFlags flags) {
    _common->Data().Flags = static_cast<std::uint64_t>(flags);
}

// True only when all bits of `flags` are set. With stored bits 01 and a mask of 11 the AND gives
// 01, which is not the mask, so the result is false; a zero mask gives true.
bool SubControllerCommonData::HasFlag(BramblerunCommonFlags flags) {
    const auto bits = static_cast<std::uint64_t>(flags);
    return (_common->Data().Flags & bits) == bits;
}

}  // namespace Quillfern::Events::Bramblerun
