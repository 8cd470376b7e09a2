/*
 * Keeps a login button in step with the social network's account state. Start paints the logged-in
 * face for a player who is still logged in. A tap goes to Login, which logs out at once or begins
 * a login whose outcome arrives later in AuthCallback. A successful login stores the user id
 * before the button changes face.
 */
#include "core/Core.h"
#include "engine/io/Prefs.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/services/Services.h"
#include "platform/services/SocialLogin.h"

namespace vireo {

/// A button that logs in to the social network, or out of it.
class FaceBookMgr : public Component {
    COMPONENT(FaceBookMgr, Component, loginSp, logoutSp, logTxt)
    ACTIONS(FaceBookMgr, &FaceBookMgr::Login)

    static constexpr Color kLoggedInOutline{0.6f, 0.07f, 0.02f, 1};

    void Start() override {
        if (!Service<SocialLogin>().IsLoggedIn()) return;
        ShowLoggedIn();
        FirebaseSdk::UpdateUserData();
    }

    void Login() {
        AudioManger::PlaySound("button");
        SocialLogin& social = Service<SocialLogin>();
        if (!social.IsLoggedIn()) return social.LogIn({"public_profile", "email"}, Bind(&FaceBookMgr::AuthCallback));
        social.LogOut();
        ShowFace(loginSp, "Log in");
    }

    void AuthCallback() {
        const SocialLogin& social = Service<SocialLogin>();
        // The callback alone does not mean success, so the service is asked again.
        if (!social.IsLoggedIn()) return Log::Info("User cancelled login");
        Log::Info("user id: {}", social.UserId());
        Prefs::SetString(FirebaseSdk::kUserIdKey, social.UserId());
        ShowLoggedIn();
    }

    void ShowLoggedIn() {
        ShowFace(logoutSp, "Log out");
        logTxt->outlineColor = kLoggedInOutline;
    }

    void ShowFace(Sprite sprite, const char* label) {
        const Ref<Image> image = RequireComponent<Image>(this);
        image->SetSprite(sprite);
        // The two sprites may differ in size, so the image is refitted after the new one is set.
        image->SetNativeSize();
        logTxt->SetText(label);
    }

    Sprite loginSp;
    Sprite logoutSp;
    Ref<Text> logTxt;
};
DEFINE_COMPONENT(FaceBookMgr)

}  // namespace vireo
