#pragma once

#include "core/base/Singleton.h"

namespace vireo {

/// Makes a popup wait its turn: it joins `UIManager`'s queue just before it would start, so one that has to wait starts
/// only when its turn comes. It leaves the queue when it is destroyed.
class UIInterface : public Component {
    COMPONENT(UIInterface, Component, isReward)

public:
    bool isAddUI = false;
    /// The queue stands still after this popup, until the reward display that follows calls `ShowNextUI`.
    bool isReward = false;

    /// Right after creating the popup: it goes before all that wait.
    void SetFirst();
    void SetIsReward(bool flag) { isReward = flag; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Join();
};

/// The queue of open popups. The head is shown; those that came while it was there are hidden.
class UIManager : public BaseSingelton<UIManager> {
public:
    static void AddUIList(const Ref<UIInterface>& ui);
    static void AddUIFirst(const Ref<UIInterface>& ui);
    /// Creates a popup under `UIRoot`, before all that wait; one that is open already comes first instead.
    static Ref<Object> OpenFirst(std::string_view path);
    /// Creates a popup under `root`, and gives the copy that shows: the new one, or the one that was open already
    /// when the new one is discarded as it wakes (`KeepsToTheOpenCopy`). Whoever opens a screen acts on what it gives.
    static Ref<Object> Open(std::string_view path, const Ref<Object>& root);
    /// Opens a popup in `covered`'s place: a new copy hides `covered`, and shows it again as it closes. A copy that was
    /// open already comes forward and brings back only what it covers itself, so `covered` stays in view, or comes
    /// back when it was hidden for the new one. Gives the copy that shows.
    static Ref<Object> OpenOver(const Ref<Object>& covered, std::string_view path, const Ref<Object>& root);
    /// The open copy of the template, or a new one under `root`: a second copy would act and pay twice.
    static Ref<Object> OpenOnce(std::string_view path, const Ref<Object>& root);
    /// A copy of the template ("UI/layer/StartLayer") that is open under either UI root and not closing.
    static Ref<Object> FindOpen(std::string_view path);
    /// From a popup as it wakes under a UI root: when another copy of its template is open there, that one comes
    /// forward and this one is discarded, whoever opened it, so that no popup is ever open twice.
    static bool KeepsToTheOpenCopy(const Ref<Object>& popup);
    /// Everything under the two UI roots, `UIRoot`'s first, closing or not.
    static List<Ref<Object>> OpenScreens();
    /// Unless `isReward`, goes on to the next popup.
    static void RemoveUIList(const Ref<UIInterface>& ui, bool isReward);
    static void RemoveUIListNoNotice(const Ref<UIInterface>& ui);
    /// Shows the head, and lets the automatic queue open its next popup.
    static void ShowNextUI();
    static void RemoveAll() { Instance().m_uIInterfaces.clear(); }
    static int GetListCount() { return Instance().m_uIInterfaces.Count(); }

private:
    List<Ref<UIInterface>> m_uIInterfaces;
};

}  // namespace vireo
