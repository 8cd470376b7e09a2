/*
 * Shows queued popups one after another, and keeps a template from being open twice. A popup with
 * a `UIInterface` joins the queue at the back shortly before it starts, or at the front through
 * `SetFirst`; its destruction takes it out, and `ShowNextUI` then shows the new head. The search
 * for open copies does not use the queue: it goes through whatever lies under the two UI roots, so
 * it also finds popups that never queued.
 */
#include "core/popup/UIManager.h"

#include "core/base/EventManager.h"
#include "core/base/Global.h"
#include "core/popup/BaseUI.h"
#include "engine/base/Log.h"
#include "engine/scene/BeforeStarts.h"

namespace vireo {

DEFINE_COMPONENT(UIInterface)

void UIInterface::SetFirst() {
    UIManager::AddUIFirst(this);
    // Keeps a `Join` that is still to come from queueing the popup again.
    isAddUI = true;
}

void UIInterface::OnEnable() {
    // Not in `Start`: hiding a popup that has started would end the routines that it began there.
    if (!isAddUI) CallBeforeStarts(this, [this] { Join(); });
}

void UIInterface::Join() {
    // `SetFirst` may have run since `OnEnable` asked for this call.
    if (isAddUI || !IsRunning()) return;
    // One that stands in for the popup that it covers must not wait behind that one.
    if (const Ref<BaseUI> popup = GetComponent<BaseUI>(); popup && popup->preObj) return SetFirst();
    isAddUI = true;
    UIManager::AddUIList(this);
}

void UIInterface::OnDestroy() {
    // A popup opened now would be lost with the scene, and its name with it.
    UIManager::RemoveUIList(this, isReward || Scene::IsUnloading());
}

void UIManager::AddUIList(const Ref<UIInterface>& ui) {
    // Checked before the popup is added, so the first to come stays in view.
    if (GetListCount() > 0) ui->SetActive(false);
    Log::Info("=======AddUIList Count{}", GetListCount());
    Instance().m_uIInterfaces.push_back(ui);
}

void UIManager::AddUIFirst(const Ref<UIInterface>& ui) {
    // A popup that is queued already moves to the front instead of standing there twice. The
    // former head is not hidden.
    std::erase(Instance().m_uIInterfaces, ui);
    Instance().m_uIInterfaces.Insert(0, ui);
}

Ref<Object> UIManager::OpenFirst(std::string_view path) {
    const Ref<Object> popup = OpenOnce(path, Global().UIRoot);
    popup->GetOrAddComponent<UIInterface>()->SetFirst();
    return popup;
}

namespace {

struct Shown {
    Ref<Object> popup;
    bool isOpenAlready = false;
};

Shown OpenShown(std::string_view path, const Ref<Object>& root) {
    const Ref<Object> created = Instantiate(path, root);
    // The new copy wakes inside `Instantiate`, where `KeepsToTheOpenCopy` may discard it; the open
    // copy is then the one to give. If none is found, the caller gets the doomed one, which is why
    // `OpenOver` checks again.
    if (!created->IsDoomed()) return {created};
    if (const Ref<Object> open = UIManager::FindOpen(path)) return {open, true};
    return {created};
}

}  // namespace

Ref<Object> UIManager::Open(std::string_view path, const Ref<Object>& root) {
    return OpenShown(path, root).popup;
}

Ref<Object> UIManager::OpenOver(const Ref<Object>& covered, std::string_view path, const Ref<Object>& root) {
    const auto [popup, isOpenAlready] = OpenShown(path, root);
    if (!covered || popup->IsDoomed()) return popup;
    if (isOpenAlready) {
        // Hidden, it would stay hidden for good: closing the open copy brings back only what that one covers.
        Log::Info("{} stays in view", covered->Name());
        if (!covered->IsActiveSelf()) {
            covered->SetActive(true);
            BaseUI::IgnoreSecondTap(covered);
        }
        return popup;
    }
    // Set before the popup joins the queue, because `Join` reads it to put the popup in front.
    // Otherwise it would wait hidden behind the one it covers.
    RequireComponent<BaseUI>(popup)->preObj = covered;
    covered->SetActive(false);
    return popup;
}

Ref<Object> UIManager::OpenOnce(std::string_view path, const Ref<Object>& root) {
    const Ref<Object> open = FindOpen(path);
    return open ? open : Instantiate(path, root);
}

namespace {

Ref<Object> FindOpenNamed(std::string_view name, const Ref<Object>& besides = {}) {
    for (const Ref<Object>& object : UIManager::OpenScreens()) {
        const Ref<BaseUI> popup = object->GetComponent<BaseUI>();
        // A popup that is fading out does not count as open, so a fresh copy can be opened
        // meanwhile.
        if (object != besides && object->Name() == name && !object->IsDoomed() && !(popup && popup->IsClosing()))
            return object;
    }
    return {};
}

/// Shown in front; one that waits in the queue is the next to show.
void BringForward(const Ref<Object>& popup) {
    popup->SetAsLastSibling();
    const Ref<UIInterface> turn = popup->GetComponent<UIInterface>();
    if (turn && turn->isAddUI) turn->SetFirst();
}

}  // namespace

Ref<Object> UIManager::FindOpen(std::string_view path) {
    // "UI/layer/StartLayer" becomes "StartLayer(Clone)". A path without a slash is used whole,
    // since `npos` plus 1 wraps to 0.
    return FindOpenNamed(fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1)));
}

bool UIManager::KeepsToTheOpenCopy(const Ref<Object>& popup) {
    const Ref<Object> root = popup->Parent();
    // Only direct children of the UI roots are held to one copy; the same template placed
    // elsewhere is left alone.
    if (!root || (root != Global().UIRoot && root != Global().UIRoot2)) return false;
    const Ref<Object> open = FindOpenNamed(popup->Name(), popup);
    if (!open) return false;
    Log::Info("{} is open already", open->Name());
    BringForward(open);
    popup->DiscardSilently();
    return true;
}

List<Ref<Object>> UIManager::OpenScreens() {
    List<Ref<Object>> screens;
    for (const Ref<Object>& root : {Global().UIRoot, Global().UIRoot2}) {
        // Either root may be missing, and then adds nothing.
        for (const Ref<Object>& object : root ? root->Children() : List<Ref<Object>>()) screens.push_back(object);
    }
    return screens;
}

void UIManager::RemoveUIList(const Ref<UIInterface>& ui, bool isReward) {
    RemoveUIListNoNotice(ui);
    if (!isReward) ShowNextUI();
}

void UIManager::RemoveUIListNoNotice(const Ref<UIInterface>& ui) {
    const int count = GetListCount();
    if (std::erase(Instance().m_uIInterfaces, ui) > 0) Log::Info("RemoveUIList Count {}", count);
}

void UIManager::ShowNextUI() {
    BaseUI::OpenInPlaceOfAClosedOne([] {
        // The popup that left need not have been the head; the head is then in view already and
        // stays so.
        if (GetListCount() > 0) Instance().m_uIInterfaces.front()->SetActive(true);
        // Raised even when the queue is empty, so that the automatic popups get their turn; `keep`
        // leaves their last condition in force. One opened while a head is showing queues up
        // behind it.
        Trigger(Event::UiPopEvent, PopUIData::Condistion::keep);
    });
}

}  // namespace vireo
