/*
 * Holds only compile-time values, so the rest of the module can agree on names and numbers without
 * sharing state. The ids feed the QUILL_CLASS and QUILL_CONTAINER declarations and the paths name
 * files on the device. Changing either one cuts the module off from data it has already saved.
 */
#pragma once
// The quest event type's constants: identity, remote switch, file layout and
// the ids of its binary containers and record classes.

#include <cstdint>

namespace Quillfern::Events::Bramblerun::Constants {

// TerminationAfter is two days: an event that finishes at 1000 is due for termination at 173800.
struct Common {
    static constexpr std::uint32_t EventTypeId = 106;
    static constexpr const char* EventTypeName = "bramble-run";
    // The test fixture writes this text out when it registers a package, so change both together.
    static constexpr const char* Version = "1.8.0";
    // Seconds after an event's finish date at which it is terminated.
    static constexpr std::uint32_t TerminationAfter = 172800;
    static constexpr const char* Deeplink = "bramble";
};

struct Config {
    static constexpr const char* EnableKey = "events_bramble_run_enabled";
    static constexpr int EnabledValue = 1;
    // Equal to EnabledValue, so this default counts as enabled, while the 0 below does not.
    static constexpr int EnableDefaultValue = 1;
    static constexpr int DisableDefaultValue = 0;
    // Fewest levels a balance or sequence may ask for.
    static constexpr std::uint32_t LevelsCountMin = 3;
};

// Clock times of the local reminders (local clock values).
struct Notifications {
    static constexpr int StartHourOffset = 1, StartMinuteOffset = 0;
    // Hour and minute form one time, 8:30 here and 20:58 below. The next-try reminders repeat both
    // limits in constants of their own.
    static constexpr int StartMinHour = 8, StartMinMinute = 30;
    static constexpr int StartMaxHour = 20, StartMaxMinute = 58;
    static constexpr int LastDayHour = 10, LastDayMinute = 30;
    static constexpr int NextTryHourOffset = 0, NextTryMinuteOffset = 1;
    static constexpr int NextTryMinHour = 8, NextTryMinMinute = 30;
    static constexpr int NextTryMaxHour = 20, NextTryMaxMinute = 58;
};

struct Balance {
    // The segment whose balance every package carries unsuffixed.
    static constexpr std::uint8_t DefaultSegment = 0;
};

struct Path {
    static constexpr const char* ModuleDirectory = "com.quillfern.events.bramblerun";
    static constexpr const char* CommonDataPath = "common_data";
    static constexpr const char* FinishDataPath = "finish_data";
    static constexpr const char* ProgressDirectory = "progresses";
    static constexpr const char* MigrationMarker = "local_storage_migrated";
    static constexpr const char* DefaultBalancePath = "bramblerun_balance";
    // {0} takes the segment number: segment 2 reads "bramblerun_balance_2", while segment 0 uses
    // the plain name above.
    static constexpr const char* BalancePathMask = "bramblerun_balance_{0}";
    static constexpr const char* DefaultSequencePath = "bramblerun_sequence";
    static constexpr const char* SequencePathMask = "bramblerun_sequence_{0}";
};

// Containers and classes are numbered separately, so the same number may appear in both: the
// balance is container 3 but class 5.
struct DataModel {
    static constexpr std::uint16_t BramblerunCommonDataContainerId = 1;
    static constexpr std::uint16_t BramblerunFinishDataContainerId = 2;
    static constexpr std::uint16_t BramblerunEventBalanceDataContainerId = 3;
    static constexpr std::uint16_t BramblerunEventDataContainerId = 4;
    static constexpr std::uint16_t BramblerunEventSequenceDataContainerId = 5;

    static constexpr std::uint8_t BramblerunCommonDataClassId = 1;
    static constexpr std::uint8_t BramblerunFinishDataClassId = 2;
    static constexpr std::uint8_t BramblerunEventMetaDataClassId = 3;
    // Taken by the framework's own package record, so no quest record may use 4.
    static constexpr std::uint8_t MasterConfigEventPackageClassId = 4;
    static constexpr std::uint8_t BramblerunEventBalanceDataClassId = 5;
    static constexpr std::uint8_t BramblerunEventDataClassId = 6;
    static constexpr std::uint8_t BramblerunEventBalanceMetaClassId = 7;
    static constexpr std::uint8_t BramblerunEventBalanceRewardClassId = 8;
    static constexpr std::uint8_t BramblerunEventTotalProgressDataClassId = 9;
    static constexpr std::uint8_t BramblerunEventCurrentProgressDataClassId = 10;
    static constexpr std::uint8_t BramblerunEventPackagesDataClassId = 11;
    static constexpr std::uint8_t BramblerunEventGameplayDataClassId = 12;
    static constexpr std::uint8_t BramblerunEventSequenceDataClassId = 13;
    // Class numbers 1 to 14 are all in use; a new record needs another one.
    static constexpr std::uint8_t BramblerunEventSequenceLevelClassId = 14;
};

}  // namespace Quillfern::Events::Bramblerun::Constants
