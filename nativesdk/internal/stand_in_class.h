#pragma once
// A class of the stand-in: every method is recorded, then answered by the
// installed stand-in (NativeSdk::Current()), so cached class handles follow
// re-installs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/native_class.h"

namespace NativeSdk {

class NativeSdk;

using StandInMethod = std::function<Engine::Android::JavaValue(NativeSdk&, const Engine::Android::JavaArgs&)>;

// Wraps an answer so that the call is recorded under the class name and
// answered by the installed stand-in.
Engine::Android::NativeMethod Recorded(std::string className, std::string method, StandInMethod answer);

// An object of the stand-in whose methods are recorded like class methods.
class StandInObject : public Engine::Android::NativeObject {
public:
    explicit StandInObject(std::string className) : NativeObject(std::move(className)) {}
    StandInObject& On(std::string method, StandInMethod answer);
};

class StandInClass : public Engine::Android::NativeClass {
public:
    explicit StandInClass(std::string name) : NativeClass(std::move(name)) {}
    // A method with an answer.
    StandInClass& On(std::string method, StandInMethod answer);
    // A void method that is only recorded.
    StandInClass& OnVoid(std::string method);
};

// The classes of each group of modules (one file each).
using ClassList = std::vector<std::shared_ptr<StandInClass>>;
void AddCoreClasses(ClassList& classes);          // core plugin, activity, looper, exceptions
void AddWrapperClasses(ClassList& classes);       // message handler, utilities, engine plugin, rate
void AddAppClasses(ClassList& classes);           // lifecycle, consent, identification
void AddDataClasses(ClassList& classes);          // A/B tests, remote config
void AddReportingClasses(ClassList& classes);     // analytics, metrics, crash reports
void AddServiceClasses(ClassList& classes);       // support desk, in-app update, stability
void AddAdsClasses(ClassList& classes);           // ads and cross-promotion
void AddStoreClasses(ClassList& classes);         // billing
void AddNotificationClasses(ClassList& classes);  // local notifications

}  // namespace NativeSdk
