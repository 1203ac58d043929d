#pragma once
// DataProviderWrapper: the game's one key/value store, an IDataProvider for
// every module. Each value is routed by its type: the 29 supported types
// (the game's records and int, long, bool, string, string list, string
// dictionary) go to the record file store, one backed-up file per key in the
// save folder, written at once; every other type (enumerations, floats,
// other structs) goes to the legacy preference store, whose keys are
// remembered in the list kept under "legacy_data_keys".
//
// Reading a supported type whose key has no file yet falls back to the
// legacy store, so values written by older versions stay visible until a
// migration copies them into files (`MigrateFromLegacyDataProvider`).
//
// Main thread only (focus-loss saves from other threads are handed to it).
// Nothing here throws except an empty key given to SetValue of a supported
// type.

#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "game/save/legacy_data_provider.h"
#include "game/save/main_thread_gate.h"
#include "game/save/records/box_records.h"
#include "game/save/records/record_json.h"
#include "game/save/serialized_data_provider.h"
#include "game/save/staged_save_files.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Core::Data {

class DataProviderWrapper : public Quillfern::DataManagement::IDataProvider {
public:
    static constexpr const char* LegacyDataKeysKey = "legacy_data_keys";

    // `saveDirectory` is the folder of the record files (the persistent data
    // folder joined with "save"). Finishes a group of changes that a killed
    // process left, then loads the legacy key list.
    DataProviderWrapper(ISaveFileStorage& localStorage, std::string saveDirectory, LazyReporter reporter = {},
                        MainThreadGate mainThread = MainThreadGate{});

    using IDataProvider::GetValue;
    using IDataProvider::SetValue;
    // Text literals are stored as strings.
    void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value)); }
    [[nodiscard]] std::string GetValue(const std::string& key, const char* defaultValue) {
        return GetValue<std::string>(key, std::string(defaultValue));
    }

    // A read judged by `validityCheck`; a rejected value (the default too) is
    // reported ("saved_data", invalid_value, the key) and the default
    // returned. The stored value is left as it is.
    template <typename T, typename Check>
    [[nodiscard]] T GetValue(const std::string& key, T defaultValue, Check validityCheck,
                             const std::string& errorMessage) {
        T value = GetValue(key, defaultValue);
        if (validityCheck(value)) return value;
        _eventManager.Send("saved_data", ExceptionReason::invalid_value, key,
                           errorMessage + " value = " + ValueText(value));
        return defaultValue;
    }

    // Clears the legacy preference store only; files stay.
    void DeleteAll() override { _legacyDataProvider.DeleteAll(); }
    // Writes the legacy key list and flushes the preference store (inside a
    // group of changes, the flush waits for the group's end).
    void ForceSave() override;

    // A group of changes that reach the disk all or not at all, across
    // record files and preferences (see StagedSaveFiles): between the two
    // calls nothing is written, reads see the changes, and the end writes
    // them through a journal that the next start finishes if the process
    // was killed on the way. False (reported) when writing the group failed.
    void BeginAllOrNothing();
    bool EndAllOrNothing();

    // ForceSave when focus is lost; nothing when it is gained.
    void OnApplicationFocusChanged(bool hasFocus);

    // Copies a value that lives only in the legacy store into its record
    // file; the preference stays. Types without a file form write nothing.
    template <typename T>
    void MigrateFromLegacyDataProvider(const std::string& key, T defaultValue) {
        if (!_legacyDataProvider.HasStored(key) || _dataProvider.HasKey(key)) return;
        const T value = _legacyDataProvider.GetValue(key, std::move(defaultValue));
        _dataProvider.SetValue(key, value);
    }

    // "LegacyKeys: \n" followed by every recorded key on its own line.
    [[nodiscard]] std::string LogLegacyDataKeys() const;

    // True when the key has a record file (not only a preference).
    [[nodiscard]] bool HasSerializedValue(const std::string& key) { return _dataProvider.HasKey(key); }

    [[nodiscard]] const QuillSerializedStringList& LegacyDataKeys() const { return _legacyDataKeys; }
    [[nodiscard]] SerializedDataProvider& FileStore() { return _dataProvider; }
    [[nodiscard]] LegacyDataProvider& LegacyStore() { return _legacyDataProvider; }

protected:
    using StoredValue = Quillfern::DataManagement::StoredValue;
    using StoredValueOut = Quillfern::DataManagement::StoredValueOut;
    void SetStoredValue(const std::string& key, const StoredValue& value) override;
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;
    // The preference, every copy of the file, and the key-list entry.
    void DeleteKey(const std::string& key) override;
    // The file store first, then the preferences.
    bool HasStoredKey(const std::string& key) override;

private:
    // Makes the preferences exactly `preferences`, on disk.
    bool KeepPreferences(const StagedSaveFiles::Preferences& preferences);

    template <typename T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires(std::ostream & os) { os << value; }) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else {
            return std::string(TypeNameOf<T>::Value);
        }
    }

    LazyReporter _eventManager;
    StagedSaveFiles _files;
    SerializedDataProvider _dataProvider;
    LegacyDataProvider _legacyDataProvider;
    QuillSerializedStringList _legacyDataKeys;
    MainThreadGate _mainThread;
};

}  // namespace Harrowdeck::Core::Data
