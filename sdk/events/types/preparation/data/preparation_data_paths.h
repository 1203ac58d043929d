#pragma once
// Where the preparation event keeps its files, below the ops save folder,
// and the app controller whose play-session changes make every open file
// save itself.

#include <cstdint>
#include <string>

#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Event::Preparation {

struct PreparationDataPaths {
    // OpsSaveDirectory/"com.quillfern.event.preparation".
    static std::string ModuleDirectory();
    // ModuleDirectory/"events".
    static std::string EventsDirectory();
    // EventsDirectory/"event_packages".
    static std::string PackagesDirectory();
    // EventsDirectory/"event_configs".
    static std::string ConfigsDirectory();
    // The file name of an event's files: its id in decimal digits.
    static std::string EventFileName(std::uint32_t eventId) { return std::to_string(eventId); }
};

// The app controller the data controllers subscribe to when they are made;
// set by the event type controller. Null: no saving at session changes.
struct PreparationDataSession {
    static void SetAppController(Native::IQuillAppController* appController);
    static Native::IQuillAppController* AppController();
};

}  // namespace Quillfern::Event::Preparation
