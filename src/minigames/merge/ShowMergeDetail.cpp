#include "minigames/merge/ShowMergeDetail.h"

#include "core/Core.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {

/// A kind's levels in order; those not yet discovered this month keep their question mark.
class MergeDetailLayer : public BaseUI {
    COMPONENT(MergeDetailLayer, BaseUI, titleText, closeBtn, panel, selectObj, bgSprites)

public:
    void Init(MergeId shown) {
        constexpr int kRareLevelsShown = 6;
        for (int level = 1; level <= panel->ChildCount(); ++level) {
            const Ref<Object> entry = panel->Child(level - 1);
            const MergeId id{shown.kind, level};
            if (MergeManager::IsDiscovered(id)) Select(entry, id, id == shown);
            entry->SetActive(!id.IsRare() || level <= kRareLevelsShown);
        }
        if (const MergeConfig* config = MergeManager::GetMergeData(shown.Text())) titleText->SetText(config->key);
    }

private:
    void Start() override { closeBtn->OnClick(this, &MergeDetailLayer::OnCloseEvent); }

    void Select(const Ref<Object>& entry, MergeId id, bool isMarked) {
        const Ref<Image> icon = entry->Find<Image>("icon");
        icon->SetSprite(id.Picture());
        icon->color = kWhite;
        if (icon->sprite) icon->SetNativeSize();
        entry->Find<Image>("kuang")->SetSprite(bgSprites[isMarked ? 1 : 0]);
        if (!isMarked) return;
        selectObj->SetParent(entry, false);
        selectObj->SetLocalPosition({10, 0});
        selectObj->SetActive(true);
    }

    Ref<Text> titleText;
    Ref<Button> closeBtn;
    /// Its children are the levels, each with an "icon" and a "kuang".
    Ref<Object> panel;
    Ref<Object> selectObj;
    /// The frames of a discovered level and of the marked one.
    List<Sprite> bgSprites;
};
DEFINE_COMPONENT(MergeDetailLayer)

DEFINE_COMPONENT(ShowMergeDetail)

void ShowMergeDetail::Start() {
    GetComponent<Button>()->OnClick(this, &ShowMergeDetail::OnShowLayer);
}

void ShowMergeDetail::OnShowLayer() {
    AudioManger::PlayButtonSound();
    Instantiate<MergeDetailLayer>("UI/merge/MergeDetailLayer", Global().UIRoot)->Init(m_id);
}

}  // namespace vireo
