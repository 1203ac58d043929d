/*
 * Drives two popup dialogs, one that takes a typed name and one that offers a clickable list of
 * names, and reports the result through a callback as a success flag and a name. OnInit looks up
 * the controls, OnSubscribe ties the buttons to handlers, and Open stores the callback for those
 * handlers to use. Controls that were not found stay null and are skipped. List rows come from a
 * pool and are reused from one Open to the next, so each Open sets them up again.
 */
#include "game/tools/rules_editor/editor/file_dialogs.h"

#include <cmath>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/rule_set_files.h"

namespace Harrowdeck::Tools {

namespace {

// Swells the object's scale along `punch` and back, `vibrato` swings over `seconds`.
void PunchScale(Engine::GameObject& object, Engine::Vector3 punch, float seconds, int vibrato, float elasticity) {
    // With vibrato 1 and elasticity 1 the factor is sin(2πp)·(1 - p): 0.75 at p = 0.25 and -0.25
    // at p = 0.75. A punch of 0.3 in x thus widens the object by 0.225, then narrows it by 0.075.
    Engine::Transform* t = &object.GetTransform();
    const auto origin = t->LocalScale();
    auto tween = Engine::Anim::Float(0, 1, seconds, [t, origin, punch, vibrato, elasticity](float p) {
        // Swings that die out and end on the start; elasticity 0 keeps them on one side.
        const float swing = std::sin(p * static_cast<float>(vibrato + 1) * std::numbers::pi_v<float>);
        const float k = (elasticity <= 0 ? std::fabs(swing) : swing) * (1 - p);
        t->SetLocalScale({origin.x + punch.x * k, origin.y + punch.y * k, origin.z + punch.z * k});
    });
    tween.OnComplete([t, origin] { t->SetLocalScale(origin); });
    // The callbacks hold a bare Transform pointer, so they must not run once the object is gone;
    // the link ties the tween to the object.
    tween.SetLink(object).SetTarget(object);
}

}  // namespace

// Both kinds of slash are refused on every platform. The dots count only as the whole name, so
// "a..b" passes while ".." and "a/b" do not.
bool FilenameViewController::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void FilenameViewController::OnInit() {
    RelinkParts(GetGameObject());
    _filenameField = Engine::FindPart<Engine::UI::InputField>(*this, "FilenameField");
    _okButton = Engine::FindPart<Engine::UI::Button>(*this, "OkButton");
    _cancelButton = Engine::FindPart<Engine::UI::Button>(*this, "CancelButton");
}

void FilenameViewController::OnSubscribe() {
    if (_okButton) _links.Add(_okButton, [this] { OnOk(); });
    if (_cancelButton) _links.Add(_cancelButton, [this] { OnCancel(); });
}

void FilenameViewController::Open(const FileCallback& callback) {
    _callback = callback;
    if (_filenameField) _filenameField->SetText("");
}

void FilenameViewController::OnOk() {
    const std::string name = _filenameField ? _filenameField->GetText() : std::string();
    if (!IsPlainName(name)) {
        if (_filenameField) PunchScale(_filenameField->GetGameObject(), {0.3f, 0, 0}, 1, 1, 1);
        return;
    }
    // Copied first, so the call below still has its function if closing the window resets or
    // destroys this controller.
    auto callback = _callback;
    if (_manager) _manager->Back();
    if (callback) callback(true, name);
}

void FilenameViewController::OnCancel() {
    auto callback = _callback;
    if (_manager) _manager->Back();
    if (callback) callback(false, std::string());
}

void OpenFileViewController::OnInit() {
    RelinkParts(GetGameObject());
    // The item template sleeps on the hidden "Shelf", so its copies carry no
    // handlers; the copies go into "List".
    auto* item = Engine::FindPart<KnownButton>(*this, "Item");
    auto* list = Engine::FindPartObject(*this, "List");
    _cancelButton = Engine::FindPart<Engine::UI::Button>(*this, "CancelButton");
    // Without the template or the list no pool is made; Open then stores the callback and shows no
    // rows.
    if (!item || !list) return;
    _itemTemplate = item->GetGameObject().GetComponent<KnownButton>();
    _items = std::make_unique<Quillfern::Pool::ComponentPoolExtended<KnownButton>>(_itemTemplate, &list->GetTransform(),
                                                                                   false, false);
}

void OpenFileViewController::OnSubscribe() {
    if (_cancelButton) _links.Add(_cancelButton, [this] { OnCancel(); });
}

void OpenFileViewController::Open(const OpenFileSettings& settings) {
    _callback = settings.Callback;
    if (!_items) return;
    const auto names = RuleSetFiles::List(settings.PrePath, settings.FileExtension, settings.BuiltIns);
    // All rows take the template's height. At a height of 40 the rows sit at y = 0, -44 and -88,
    // the 4 being the space between them.
    const float height = static_cast<Engine::UI::RectTransform&>(_itemTemplate->GetTransform()).SizeDelta().y;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto item = _items->GetObject(true, static_cast<int>(i));
        item->GetGameObject().SetActive(true);
        auto& rect = static_cast<Engine::UI::RectTransform&>(item->GetTransform());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -static_cast<float>(i) * (height + 4)});
        if (auto label = item->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
            label->SetText(names[i]);
        // A reused row still has the handler of the previous Open, which would report the old name
        // as well as the new one.
        item->OnClick.Clear();
        // The handler outlives the local list of names, so it keeps its own copy.
        const std::string name = names[i];
        item->OnClick.Add([this, name](KnownButton*) {
            auto callback = _callback;
            if (callback) callback(true, name);
            if (_manager) _manager->Back();
        });
    }
    // Gives back the rows beyond the new list: after five names, a list of three leaves rows 0 to
    // 2 shown.
    _items->ReturnToPool(static_cast<int>(names.size()));
}

void OpenFileViewController::OnCancel() {
    auto callback = _callback;
    if (_manager) _manager->Back();
    if (callback) callback(false, std::string());
}

// Returns a reference, so the empty case needs a list that outlives the call.
const std::vector<std::shared_ptr<KnownButton>>& OpenFileViewController::Items() const {
    static const std::vector<std::shared_ptr<KnownButton>> none;
    return _items ? _items->Active : none;
}

}  // namespace Harrowdeck::Tools
