// The transport and the login; the endpoints are in client/Endpoints.cpp.

#include "team/TeamManager.h"

#include "core/base/Global.h"
#include "engine/base/Log.h"
#include "engine/io/SaveFile.h"
#include "engine/io/net/Crypto.h"
#include "engine/scene/frame/Request.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "team/UserManager.h"
#include "team/client/Envelope.h"
#include "team/client/SocialHost.h"

namespace vireo {
namespace {

enum class Logging { Failures, EveryBody, NoBody };

/// The game's own secret, beside the device's id that the log shows. The server binds the id to the first secret
/// that it sees, so that the id alone logs nobody in.
struct TeamLogin {
    std::string secret;
    RECORD(TeamLogin, secret)
};

constexpr int kSecretBytes = 32;
/// What the server answers a login that it does not take: one without the game's secret, or one that it knows by
/// another device's.
constexpr int kRefusedStatus = 401;
const SaveFile<TeamLogin> kLoginSave{"team-login.json", SaveFormat::Json};

/// The secret as far as it has got to the disk: nothing leaves the game with it before it is there, since a secret
/// that the server had bound and the game lost would shut the player out of its team for good.
struct Secret {
    std::string text;
    AnySaveFile::Kept kept;
};

/// The secret, made at the first login and written by that frame's commit, like any other change.
Secret LoginSecret(bool make) {
    std::string& secret = kLoginSave->secret;
    if (secret.empty() && make) secret = Crypto::Hex(Crypto::RandomBytes(kSecretBytes));
    if (secret.empty()) return {{}, AnySaveFile::Kept::Due};
    return {secret, kLoginSave.HowKept()};
}

HttpRequest PlainRequest(std::string method, std::string_view path, std::string data = {}) {
    SocialAddress address = Service<SocialHost>().Address();
    return {.method = std::move(method),
            .url = address.url.append(path),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(data),
            .unixSocket = std::move(address.socket)};
}

/// False when the request has failed.
bool Deliver(const HttpReply& reply, Logging logging, const TeamManager::OnReply& ok) {
    const bool isSecret = logging == Logging::NoBody;
    if (!reply.Ok()) {
        Log::Error("{}\n{}", reply.error, isSecret ? "" : reply.body);
        return false;
    }
    if (logging == Logging::EveryBody) Log::Info("{}", reply.body);
    try {
        if (ok) ok(reply.body);
        return true;
    } catch (const BadReply& error) {
        // The parser's complaint may quote the body.
        Log::Error("Unreadable reply from the social server: {}",
                   isSecret ? "the login" : fmt::format("{}\n{}", error.what(), reply.body));
        return false;
    }
}

void Send(HttpRequest request, Logging logging, TeamManager::OnReply ok, Action fail) {
    SendRequest(&TeamManager::Instance(), std::move(request),
                [logging, ok = std::move(ok), fail = std::move(fail)](const HttpReply& reply) {
                    if (!Deliver(reply, logging, ok) && fail) TeamManager::Fail(fail, reply.status);
                });
}

}  // namespace

DEFINE_COMPONENT(TeamManager)

void TeamManager::Awake() {
    Log::Info("The social server's client is ready");
}

std::string TeamManager::GetDeviceId() {
    return Global().team_prefix_string + "_" + Service<Device>().UniqueId();
}

void TeamManager::Fail(const Action& fail, int status) {
    const int outer = std::exchange(Instance().failedStatus, status);
    fail();
    Instance().failedStatus = outer;
}

void TeamManager::GetNetDate(OnReply ok, Action fail) {
    Send(PlainRequest("GET", "/app/common/date"), Logging::Failures, std::move(ok), std::move(fail));
}

void TeamManager::Get(std::string path, OnReply ok, Action fail) {
    TeamManager& client = Instance();
    client.StartRoutine(client.SendWhenLoggedIn("GET", std::move(path), {}, std::move(ok), std::move(fail)));
}

void TeamManager::PostWhenLoggedIn(std::string path, std::string data) {
    TeamManager& client = Instance();
    if (client.token.empty()) client.GetTokenRequest();
    client.StartRoutine(client.SendWhenLoggedIn("POST", std::move(path), std::move(data), {}, {}));
}

Routine TeamManager::SendWhenLoggedIn(std::string method, std::string path, std::string data, OnReply ok, Action fail) {
    co_await EndOfFrame();
    if (token.empty()) Log::Info("token为空时,先等待请求token完成");
    co_await Until([this] { return !token.empty() || isRefused; });
    if (token.empty()) {
        Log::Warning("The social server has refused this device's login");
        if (fail) fail();
        co_return;
    }
    const Logging logging = method == "GET" ? Logging::Failures : Logging::EveryBody;
    Send(SignedRequest(std::move(method), path, std::move(data)), logging, ok, fail);
}

void TeamManager::Post(std::string_view path, std::string data, OnReply ok, Action fail) {
    Send(Instance().SignedRequest("POST", path, std::move(data)), Logging::EveryBody, std::move(ok), std::move(fail));
}

HttpRequest TeamManager::SignedRequest(std::string method, std::string_view path, std::string data) const {
    HttpRequest request = PlainRequest(std::move(method), path, std::move(data));
    request.headers.emplace_back("token", token);
    return request;
}

void TeamManager::ContinueNet() {
    Init();
    Log::Info("重新登陆！！");
}

std::string& TeamManager::LoginId() {
    std::string& googleId = UserManager::GetUserInfo().googleId;
    if (googleId.empty()) googleId = GetDeviceId();
    return googleId;
}

MyTeam::Identity TeamManager::DeviceIdentity() {
    const Secret secret = LoginSecret(false);
    if (secret.kept != AnySaveFile::Kept::OnDisk) return {};
    return {LoginId(), secret.text};
}

void TeamManager::GetTokenRequest() {
    if (std::exchange(isConnect, true)) return;
    token.clear();
    isRefused = false;
    // A secret from an earlier frame is on disk already, and its login goes at once.
    if (LoginSecret(false).kept == AnySaveFile::Kept::OnDisk) return SendLogin();
    LoginSecret(true);
    StartRoutine(LogInOnceTheSecretIsKept());
}

Routine TeamManager::LogInOnceTheSecretIsKept() {
    // The frame's commit writes the new secret as it ends; its writer has normally finished a frame later.
    co_await NextFrame();
    co_await Until([] { return LoginSecret(false).kept != AnySaveFile::Kept::Due; });
    if (LoginSecret(false).kept == AnySaveFile::Kept::OnDisk) {
        SendLogin();
        co_return;
    }
    // Dropped, so that the commits stop trying to write it beside the other saves; nothing has been sent with it, and
    // the next login makes another.
    kLoginSave.Delete();
    isRefused = true;
    isConnect = false;
    Log::Error("No secret can be kept for the social server's login");
}

void TeamManager::SendLogin() {
    Log::Info("Asking the social server for a new token");
    const MyTeam::Identity identity = DeviceIdentity();
    SendRequest(this, SignedRequest("POST", "/app/google/login", ToJson(identity)), [this](const HttpReply& reply) {
        isRefused = reply.status == kRefusedStatus;
        if (!Deliver(reply, Logging::NoBody, [this](const std::string& body) { TokenAction(body); })) isConnect = false;
    });
}

void TeamManager::TokenAction(const std::string& body) {
    const Envelope reply(body);
    std::string offered = reply.HasData() ? reply.Record<MyTeam::TokenData>().token : "";
    // It goes into a header of every later request.
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    if (std::ranges::any_of(offered, isControl)) throw BadReply("the token holds a control character");
    token = std::move(offered);
    Log::Info("The login has been answered");
    UserManager::GetUserConfig().tokenDate = DateTime::Now();
    UserManager::SaveData();
    isConnect = false;
}

}  // namespace vireo
