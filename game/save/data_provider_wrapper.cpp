/*
 * Sends each type-erased value to one of two stores: the supported type lists are tried in turn, a
 * match goes to the record files and the rest to the preferences. The list of preference keys
 * changes in memory and is written by ForceSave or by the end of a group, so a newly listed key is
 * not on disk before then.
 */
#include "game/save/data_provider_wrapper.h"

namespace Harrowdeck::Core::Data {

namespace {

// Runs `action` with the supported type that `typeOf` holds; false when it
// holds none of them.
template <typename Value, typename Action, typename... Ts>
bool WithSupportedType(const Value& typeOf, TypeList<Ts...>, Action&& action) {
    // The fold stops at the first type that matches. The null pointer just carries the type into
    // the action and is never dereferenced.
    return ((typeOf.template Is<Ts>() ? (action(static_cast<Ts*>(nullptr)), true) : false) || ...);
}

using AllSupportedTypes = ConcatTypeLists<SupportedRecordTypes, SupportedPlainTypes>;

}  // namespace

// Members are built in their declared order, which matters here: `_files` copies the folder name
// before `_dataProvider` moves it away, and `_dataProvider` is given the finished `_files`.
DataProviderWrapper::DataProviderWrapper(ISaveFileStorage& localStorage, std::string saveDirectory,
                                         LazyReporter reporter, MainThreadGate mainThread)
    : _eventManager(reporter),
      _files(localStorage, saveDirectory, reporter),
      _dataProvider(std::move(saveDirectory), SerializerWrapper(reporter), _files, reporter),
      _legacyDataProvider(reporter),
      _mainThread(std::move(mainThread)) {
    // Replay comes before the list is read, since the interrupted group can contain a newer list.
    _files.Replay([this](const StagedSaveFiles::Preferences& preferences) { return KeepPreferences(preferences); });
    _legacyDataKeys = _dataProvider.GetValue(LegacyDataKeysKey, QuillSerializedStringList{});
}

bool DataProviderWrapper::KeepPreferences(const StagedSaveFiles::Preferences& preferences) {
    auto& prefs = _legacyDataProvider.Preferences();
    prefs.Replace(preferences);
    const Engine::Result<void> status = prefs.Flush();
    if (!status)
        _eventManager.Send("preferences", ExceptionReason::write_exception, "DataProviderWrapper.ForceSave",
                           status.ErrorMessage());
    return status.Ok();
}

void DataProviderWrapper::BeginAllOrNothing() {
    _files.Begin();
}

bool DataProviderWrapper::EndAllOrNothing() {
    // An end without an open group counts as success and writes nothing.
    if (!_files.IsStaging()) return true;
    // Set while the group is still open, so the list is committed together with the preferences it
    // names.
    _dataProvider.SetValue(LegacyDataKeysKey, _legacyDataKeys);
    return _files.Commit(
        _legacyDataProvider.Preferences().Snapshot(),
        [this](const StagedSaveFiles::Preferences& preferences) { return KeepPreferences(preferences); });
}

void DataProviderWrapper::SetStoredValue(const std::string& key, const StoredValue& value) {
    const bool toFile = WithSupportedType(value, AllSupportedTypes{},
                                          [&]<typename T>(T*) { _dataProvider.SetValue(key, value.Get<T>()); });
    if (toFile) return;
    _legacyDataProvider.SetStored(key, value);
    auto& keys = _legacyDataKeys.Values;
    // Setting the same key twice lists it once.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

bool DataProviderWrapper::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    bool found = false;
    const bool supported = WithSupportedType(out, AllSupportedTypes{}, [&]<typename T>(T*) {
        if (!_dataProvider.HasKey(key)) return;
        T& target = out.Get<T>();
        // The caller's current value is moved in as the default, and the result takes its place.
        target = _dataProvider.GetValue(key, std::move(target));
        found = true;
    });
    if (supported && found) return true;
    return _legacyDataProvider.GetStored(key, out);
}

void DataProviderWrapper::DeleteKey(const std::string& key) {
    // A migrated key exists in both stores. If the preference stayed, GetStoredValue would fall
    // back to it and the deleted value would return.
    _legacyDataProvider.DeleteStored(key);
    _dataProvider.Delete(key);
    auto& keys = _legacyDataKeys.Values;
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

bool DataProviderWrapper::HasStoredKey(const std::string& key) {
    return _dataProvider.HasKey(key) || _legacyDataProvider.HasStored(key);
}

void DataProviderWrapper::ForceSave() {
    // Comes before the staging check so that an open group also receives the current list.
    _dataProvider.SetValue(LegacyDataKeysKey, _legacyDataKeys);
    if (_files.IsStaging()) return;  // the group's end flushes
    _legacyDataProvider.ForceSave();
    // Record files whose writes are still queued reach the disk now.
    _files.Flush();
}

void DataProviderWrapper::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    // The task holds a bare `this`, so the wrapper has to exist until the gate has run it.
    _mainThread.Run([this] { ForceSave(); });
}

std::string DataProviderWrapper::LogLegacyDataKeys() const {
    std::string text = "LegacyKeys: \n";
    for (const auto& key : _legacyDataKeys.Values) {
        text += key;
        text += '\n';
    }
    return text;
}

}  // namespace Harrowdeck::Core::Data
